/*
 * Plays the game through a Robot to check what the player gets once and for good: the daily prize
 * car, the luxury car of the house, and the start mat that goes away. The tests for the cars
 * compare the scene, the office's car list and the stored preferences, which have to agree about
 * who holds a car. Restarting in the middle of a test shows what outlives a reload. The small
 * lookup functions search afresh at each call, so they can be used again after a restart.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/DailyCarPlateform.h"
#include "game/cars/DailyRewardManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/office/Office.h"
#include "game/town/HouseGarage.h"
#include "game/town/MyHouse.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Counts by node name and skips empty refs. Without an office the count is 0, so this can be
// polled while the town is still coming up.
int Owned(std::string_view model) {
    const Office* office = EventManager::OfficeEvents().Office();
    return office ? static_cast<int>(std::ranges::count_if(
                        office->allCars, [&](const Ref<Car>& car) { return car && car->GetNode().name == model; }))
                  : 0;
}

// Dereferences without a check, so the scene must already hold a manager when this is called.
DailyRewardManager& Manager() { return *Scenes::Root().GetInChildren<DailyRewardManager>(); }

/// From the menu into the town, up to the moment the due car stands on show.
void EnterWithTheCarDue(Robot& player) {
    player.ContinueGame();
    player.WaitUntil("the prize car", [] { return Manager().car; });
}

TEST(DailyRewardManager, TheSecondCarStandsOnItsPlatformAndIsThePlayersOnceInTheSaveThatClearsItsKeys) {
    Robot player(SavedGame().Preference("DailyCar", 1).Preference("CarID", 1), Robot::AtStartScreen);
    EnterWithTheCarDue(player);
    // This reference belongs to the first session and is not used after the restart below.
    Car& car = *Manager().car;
    EXPECT_EQ(car.GetNode().name, "Rool Avaron");
    EXPECT_EQ(car.CurrentStateID(), Car::ID::dailyreward);
    EXPECT_EQ(car.GetNode().Parent(), Manager().carSpawnPoint[1].Get());
    player.Wait(1);
    EXPECT_TRUE(Manager().carPlateform[1]->Get<DailyCarPlateform>()->isRotate);
    EXPECT_EQ(Owned("Rool Avaron"), 0);

    // Closed before the hand-over: the car is still due, and comes again.
    player.QuitAndStartAgain();
    // The key still holds the seeded 1, which is what makes the car come a second time.
    EXPECT_EQ(Preferences::GetInt("DailyCar"), 1);
    EnterWithTheCarDue(player);
    player.WaitUntil("the hand-over", [] { return Owned("Rool Avaron") == 1; }, 20);
    const Car& owned = *EventManager::OfficeEvents().Office()->allCars.back();
    EXPECT_EQ(owned.carData.buyPrice, 77'000);
    EXPECT_EQ(owned.CurrentStateID(), Car::ID::Idle);
    EXPECT_EQ(Preferences::GetInt("DailyCar"), 0);
    // The cleared index is -1, since 0 would still pick the first platform.
    EXPECT_EQ(Preferences::GetInt("CarID"), -1);

    player.RestartGame();
    // A count of 2 would mean that the keys outlived the hand-over, and 0 that the car missed the
    // save.
    EXPECT_EQ(Owned("Rool Avaron"), 1);
    EXPECT_FALSE(Manager().car);
}

TEST(GameSaver, APreferenceSetWithTheNextSaveWaitsForASaveThatBeginsAfterIt) {
    Robot player(SavedGame().Preference("LuxuryCar", 0));
    GameSaver& saver = *EventManager::Get().GameSaver();
    saver.SetWithNextSave("LuxuryCar", 1);
    saver.SetWithNextSave("DailyCar", 5);
    saver.ForgetNextSave("DailyCar");
    EXPECT_EQ(Preferences::GetInt("LuxuryCar"), 0);
    saver.SaveGame();
    EXPECT_EQ(Preferences::GetInt("LuxuryCar"), 1);
    // Asks for the key itself, because a value of 0 could not tell a forgotten preference from a
    // written one.
    EXPECT_FALSE(Preferences::HasKey("DailyCar"));
    player.RestartGame();
    EXPECT_EQ(Preferences::GetInt("LuxuryCar"), 1);
}

HouseGarage& Garage() { return *Scenes::Root().GetInChildren<HouseGarage>(); }

TEST(HouseGarage, TheLuxuryCarWaitsInTheGarageAndComesWithTheHouseOnce) {
    Robot player(SavedGame().Cash(70'000));
    ASSERT_TRUE(Garage().car);
    EXPECT_EQ(Garage().car->CurrentStateID(), Car::ID::Luxury);
    EXPECT_EQ(Owned("Rool Sovrin"), 0);
    ASSERT_TRUE(player.Root().At("house sign").Get<MyHouse>()->Buy());
    EXPECT_EQ(Owned("Rool Sovrin"), 1);
    EXPECT_EQ(EventManager::OfficeEvents().Office()->allCars.back()->carData.buyPrice, 1);
    // The garage lets go of the car as the office takes it, so it is never counted in both places.
    EXPECT_FALSE(Garage().car);

    player.RestartGame();
    EXPECT_EQ(Owned("Rool Sovrin"), 1);
    EXPECT_FALSE(Garage().car);
}

TEST(HouseGarage, AHouseOwnedWithoutTheMarkStillGivesItsCar) {
    SavedGame game;
    // The house is owned but LuxuryCar was not set, so loading has to give the car and set the
    // mark, or the next start would give another.
    game.data.gameManagerSave.isHouseBuy = 1;
    Robot player(game);
    EXPECT_EQ(Owned("Rool Sovrin"), 1);
    EXPECT_EQ(Preferences::GetInt("LuxuryCar"), 1);
    player.RestartGame();
    EXPECT_EQ(Owned("Rool Sovrin"), 1);
}

TEST(CarPlateform, TheStartMatIsGoneForGoodOnceThePlayerHasSteppedOff) {
    Robot player;
    player.Press("English");
    player.Press("confirm");
    player.WaitForTown();
    const Node& mat = player.Root().At("start mat");
    EXPECT_TRUE(mat.IsActiveSelf());
    player.WalkTo(mat.Position() + mat.Forward() * 1.5f);
    EXPECT_FALSE(mat.IsActiveSelf());

    // A new game's first day is not saved, but the mat's going is.
    player.QuitAndStartAgain();
    EXPECT_EQ(Preferences::GetInt("carExit"), 1);
    // With no first day saved there is nothing to continue, so a saved game carrying the mark is
    // stored before the restart.
    SavedGame().Preference("carExit", 1).Store();
    player.RestartGame();
    EXPECT_FALSE(player.Root().At("start mat").IsActiveSelf());
}

}  // namespace
}  // namespace forecourt
