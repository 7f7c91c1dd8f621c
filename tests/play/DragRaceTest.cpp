#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SaveManager.h"
#include "game/office/Office.h"
#include "game/race/DragRaceCityManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr std::array dragModels{"Volksgan Drifter", "Honrda Sprint", "Lord Stallion",
                                "Chevlet Thunder",  "BMM Kaiser",    "Chevlet Vetta"};

Vec3 InTown(float x, float z) { return plan::origin + Vec3(x, 0, z); }
/// The first racer's spot, in the lot's own plan.
Vec3 AtTheRacers(float x, float z) { return plan::origin + plan::racers.ToTown({x, 0, z}); }

DragRaceStreetRacerController& FirstRacer() { return *Scenes::Find<DragRaceCityManager>()->dragRaceStreetRacers[0]; }

constexpr float eastbound = plan::highStreet - 2, westbound = plan::highStreet + 2;

/// An evening's garage: a car of every model the racers drive, left one behind another along the high street.
SavedGame Garage(int cash) {
    SavedGame game = SavedGame().Day(3).Clock(19).Cash(cash);
    for (int car = 0; car < static_cast<int>(dragModels.size()); ++car)
        game.OwnedCar(dragModels[car], InTown(30 + 10 * static_cast<float>(car), eastbound), plan::east);
    return game;
}

/// Sleeps through to a day with racers at their lot.
void SleepToARaceDay(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    player.WaitUntil("the racers", [] { return FirstRacer().GetNode().IsActive() && FirstRacer().raceCar; }, 20);
}

/// Along the high street, down the east road and into the racers' lot, to the bay beside the first racer.
void DriveToTheFirstRacer(Robot& player, Car& car) {
    // Round the front of the car to the driver's side, which is the road's.
    player.WalkTo(car.GetNode().ToWorld({0, 0, 3.4f}) + car.GetNode().Right() * -1.6f);
    player.GetInto(car);
    // Past the cars in front on the other side of the road.
    const float from = car.GetNode().Position().x - plan::origin.x;
    player.DriveThrough(
        {InTown(from + 9, westbound), InTown(100, westbound), InTown(140, eastbound), InTown(152, eastbound),
         InTown(157, 25), InTown(158, 16), InTown(158, 0), InTown(161, -6), AtTheRacers(0, -2), AtTheRacers(-6, -6.1f)},
        30);
    player.DriveTo(AtTheRacers(-15.5f, -6.1f), 10, 1.5f);
    player.GetOut();
}

/// Talks to the racer until he offers that stake, and reads it.
const DragRaceSceneData& TalkUntilTheStakeIs(Robot& player, bool cars) {
    DragRaceStreetRacerController& racer = FirstRacer();
    player.WalkToAndUse(racer.GetNode());
    for (int talk = 0;; ++talk) {
        player.WaitUntil("the race entry", [&] { return player.Shows("race entry"); }, 3);
        const DragRaceSceneData& race = *racer.raceData;
        if (race.betIsCar == cars) {
            EXPECT_TRUE(player.Reads(cars ? "Both cars" : KellHelper::GetFormatWithDollar(race.bet)));
            return race;
        }
        if (talk == 20) player.GiveUp("was never offered that stake");
        player.Press("back");
        player.Wait(.3f);
        player.Use(racer.GetNode());
    }
}

bool InTheRace() { return Scenes::Root().name == SceneName(KellScenes::DragRace_Airport); }

std::vector<std::string> SavedCars() {
    std::vector<std::string> names;
    for (const Json& car : SaveManager::LoadGameData().officeData.carsData)
        names.push_back(FromJson<CarSaveDatas>(car)->name);
    return names;
}

}  // namespace

TEST(Play, DragRaceForCash) {
    Robot player(Garage(40'000));
    SleepToARaceDay(player);
    Car& mine = *EventManager::OfficeEvents().Office()->allCars[0];
    DriveToTheFirstRacer(player, mine);
    const DragRaceSceneData& race = TalkUntilTheStakeIs(player, false);
    const double before = player.Cash();
    const float bet = race.bet;
    player.Press("race");
    EXPECT_FALSE(player.CanPress("back")) << "the entry holds still while the race is entered";
    player.WaitUntil("the race", InTheRace, 10);
    EXPECT_NEAR(SaveManager::LoadGameData().gameManagerSave.cash, before - bet, 1);
    EXPECT_EQ(SavedCars().size(), dragModels.size());
}

TEST(Play, DragRaceForCars) {
    Robot player(Garage(5'000));
    SleepToARaceDay(player);
    // The car of the rival's own model is worth the same, and so may be staked.
    const std::string rival = FirstRacer().currentData.GetName();
    Car* mine = nullptr;
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (car->carData.GetName() == rival) mine = car;
    ASSERT_TRUE(mine) << rival;
    DriveToTheFirstRacer(player, *mine);
    TalkUntilTheStakeIs(player, true);
    const double before = player.Cash();
    player.Press("race");
    player.WaitUntil("the race", InTheRace, 10);
    const std::vector<std::string> saved = SavedCars();
    EXPECT_EQ(saved.size(), dragModels.size() - 1);
    EXPECT_EQ(std::ranges::count(saved, rival), 0);
    EXPECT_NEAR(SaveManager::LoadGameData().gameManagerSave.cash, before, 1);
}

}  // namespace forecourt
