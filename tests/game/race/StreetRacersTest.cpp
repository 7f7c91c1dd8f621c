/*
 * Plays the town's street racers through whole games started from a SavedGame: who stands there on
 * which day, which car they race against, and what a race leaves behind. Setup puts a racer out
 * with his car, OnInteract picks the player's car and makes a DragRaceSceneData, and that record
 * carries cars, stake and result across the scene change. Back in the town the record is settled
 * into the office's cars, the cash and the racers, and is then gone. The tests lean on that order:
 * a record needs a frame before it counts, and the save must be finished before the game is
 * restarted.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/SaveManager.h"
#include "game/office/Office.h"
#include "game/race/DragRaceCityManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceSelectPanel.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "game/ui/TutorialManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// The point is given in the dealership's own coordinates at ground height. ToTown turns it into
// the town plan's, and the plan's origin moves it to where the town lies in the world.
Vec3 Lot(float x, float z) { return plan::origin + plan::dealership.ToTown({x, 0, z}); }
// These look their object up again on every call, because a scene load replaces it. A reference
// kept from before a load must not be used after it. None of them checks for null, so the town has
// to be loaded first.
Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }
DragRaceCityManager& Racers() { return *Scenes::Find<DragRaceCityManager>(); }
DragRaceStreetRacerController& Racer(int id) { return *Racers().dragRaceStreetRacers[id]; }
bool Shown(int id) { return Racer(id).GetNode().IsActiveSelf(); }

// Hands the day change straight to the manager instead of letting the clock run, so a test can
// play the days in whatever order it likes.
void NewDay(int totalDay) { Racers().TimeControl({.totalDay = totalDay, .infoType = DayInfo::InfoType::Day}); }

/// Puts the car that far from the racer, straight along x: a whole distance exactly.
void Park(Car& car, const DragRaceStreetRacerController& racer, float distance) {
    const Vec3 at = racer.GetNode().Position();
    car.GetNode().SetPosition(at + Vec3(distance, 0, 0));
    const float parked = glm::distance(car.GetNode().Position(), at);
    // Whole distances must be exact since the tests probe a strict limit (20 is refused) and a tie
    // (6 and 6). A value such as 19.99 has no exact float, so it gets a tolerance. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    if (distance == std::floor(distance))
        ASSERT_EQ(parked, distance);
    else
        ASSERT_NEAR(parked, distance, 1e-4f);
}

// Goes through the saved form of a car and the loader's own reading of it, so the result is what a
// loaded game would hold for that name and place.
CarData Record(std::string name, Vec3 at) {
    return *CarsData::Get().carCreator.GetLoadData(SavedGame::TidyCar(std::move(name), at));
}

/// Leaves behind what a race scene leaves, and comes back to the town.
void ComeBackFromARace(Robot& player, const std::function<void(DragRaceSceneData&)>& result) {
    // A record made earlier by a racer is taken up as it is. A fresh one gets a frame first,
    // because the town ignores a record that never had one.
    DragRaceSceneData* race = DragRaceSceneData::Find();
    if (!race) {
        race = &DragRaceSceneData::Create();
        player.Frame();
    }
    // The result goes in just before the load, as the town settles it on arrival.
    result(*race);
    Scenes::Load(SceneName(KellScenes::City));
    player.Frame();
    player.WaitForTown();
}

// The saver may be missing while scenes change, hence the null check. The race record has to be
// gone as well, so that the wait does not end before the result has been settled.
bool SavedAfterTheLoad() {
    const GameSaver* saver = EventManager::Get().GameSaver();
    return saver && !saver->IsLoading() && !saver->IsSaving() && !DragRaceSceneData::Find();
}

}  // namespace

TEST(StreetRacers, NoneOnTheFirstDayNorInTheTutorialThenTheFirstOneToThreeOfTheList) {
    Robot player(SavedGame().Day(3));
    player.Wait(2);
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(Shown(id)) << "a saved game waits for the next day";

    NewDay(1);
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(Shown(id)) << "day 1";
    EventManager::Get().TutorialManager()->isTutorial = true;
    NewDay(4);
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(Shown(id)) << "in the tutorial";
    EventManager::Get().TutorialManager()->isTutorial = false;

    // Collects how many racers came on each of 28 days. Each of the counts 1, 2 and 3 has to turn
    // up at least once.
    std::set<int> counts;
    for (int day = 2; day < 30; ++day) {
        NewDay(day);
        player.Frame();
        // Counts the unbroken run from racer 0. If 0 and 2 stood there without 1, the run would
        // end at 1 and the loop below would fail on racer 2.
        int shown = 0;
        while (shown < 3 && Shown(shown)) ++shown;
        for (int id = shown; id < 3; ++id) {
            EXPECT_FALSE(Shown(id)) << "day " << day << ": not the first ones";
            EXPECT_FALSE(Racer(id).raceCar) << "day " << day << ": a racer left out takes his car along";
        }
        EXPECT_GE(shown, 1) << "day " << day;
        for (int id = 0; id < shown; ++id) {
            const DragRaceStreetRacerController& racer = Racer(id);
            ASSERT_TRUE(racer.raceCar);
            EXPECT_LT(glm::distance(racer.raceCar->GetNode().Position(), racer.carSPPoint->Position()), .5f);
            EXPECT_EQ(racer.raceCar->carData.GetName(), racer.currentData.GetName());
        }
        counts.insert(shown);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

TEST(StreetRacers, TakeTheNearestOwnedCarStrictlyWithinReachThatStillRuns) {
    // Both cars have the same name, so only distance, damage and their order in the office can
    // decide between them.
    Robot player(SavedGame().Day(3).OwnedCar("Honrda Viciv", Lot(4, -10)).OwnedCar("Honrda Viciv", Lot(-8, -10)));
    // A loaded game shows no racers until the next day, so the racer is put out by hand.
    Racer(0).Setup(Racers());
    player.Frame();
    DragRaceStreetRacerController& racer = Racer(0);
    Car& first = *TheOffice().allCars[0];
    Car& second = *TheOffice().allCars[1];
    // One full conversation: places both cars, talks, notes the car, then leaves the area and
    // returns the interface to the game so the next try starts afresh. A car counts as taken only
    // if a race record was made, and it is read before ExitArea.
    const auto talk = [&](float firstAt, float secondAt, float damage) {
        Park(first, racer, firstAt);
        Park(second, racer, secondAt);
        first.carData.totalDamageValue = second.carData.totalDamageValue = damage;
        racer.OnInteract();
        Car* taken = racer.raceData ? racer.rangePlayerCar.Get() : nullptr;
        racer.ExitArea();
        EventManager::UIEvents().ToGame();
        return taken;
    };
    // The reach ends just below 20: a car at exactly 20 is out, one at 19.99 is in.
    EXPECT_EQ(talk(20, 30, 0), nullptr);
    EXPECT_EQ(talk(19.99f, 30, 0), &first);
    EXPECT_EQ(talk(8, 5, 0), &second);
    // At equal distance the car that comes first in the office's list wins.
    EXPECT_EQ(talk(6, 6, 0), &first);
    // Damage of 70 already rules a car out, while 69.9 still lets it race.
    EXPECT_EQ(talk(5, 30, 70), nullptr);
    EXPECT_EQ(talk(5, 30, 69.9f), &first);

    player.Wait(.5f);
    // The second car still stands at 30, out of reach, so the broken one is the only candidate and
    // the player is told why it is refused.
    Park(first, racer, 5);
    first.carData.totalDamageValue = 70;
    racer.OnInteract();
    player.Frame();
    EXPECT_TRUE(player.Reads("This car has broken down"));
    EXPECT_FALSE(DragRaceSceneData::Find());
}

TEST(StreetRacers, RefuseTheCarrierTruck) {
    Robot player(SavedGame().Day(3).OwnedCar("Delivery CarrierTruck", Lot(4, -10)));
    Racer(0).Setup(Racers());
    player.Frame();
    // Six is well within reach, yet the answer is the one for an empty place: the truck does not
    // count as a car at all.
    Park(*TheOffice().allCars[0], Racer(0), 6);
    Racer(0).OnInteract();
    player.Frame();
    EXPECT_TRUE(player.Reads("Park one of your cars next to the racer first."));
    EXPECT_FALSE(DragRaceSceneData::Find());
}

TEST(StreetRacers, ARaceKnowsBothCarsTheStakeAndWhoElseStoodThereAndClosingTheEntryDropsIt) {
    Robot player(SavedGame().Day(3).OwnedCar("Honrda Viciv", Lot(4, -10)));
    for (const int id : {0, 1, 2}) Racer(id).Setup(Racers());
    // Racer 2 loses his car and racer 1 is the opponent, which leaves racer 0 as the only one
    // marked in openRacers below.
    Racer(2).RemoveCar();
    player.Frame();
    Car& mine = *TheOffice().allCars[0];
    DragRaceStreetRacerController& racer = Racer(1);
    Park(mine, racer, 4);
    racer.OnInteract();
    player.WaitUntil("the entry", [&] { return player.Shows("race entry"); }, 2);

    // This reference is good only until the entry is closed, because closing it removes the
    // record.
    const DragRaceSceneData& race = *racer.raceData;
    EXPECT_EQ(race.openRacers, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(race.myData.GetName(), "Honrda Viciv");
    EXPECT_EQ(race.aiData.GetName(), racer.currentData.GetName());
    EXPECT_EQ(race.myCarPos, mine.GetNode().Position());
    EXPECT_EQ(race.aiCarPos, racer.raceCar->GetNode().Position());
    // The racer may offer either kind of stake. With cars at stake the cash bet is zero; otherwise
    // it has to be above zero.
    EXPECT_TRUE(race.betIsCar ? race.bet == 0 : race.bet > 0);
    EXPECT_TRUE(player.Reads(race.betIsCar ? "Both cars" : KellHelper::GetFormatWithDollar(race.bet)));

    player.Press("back");
    player.Frame();
    EXPECT_FALSE(DragRaceSceneData::Find());
    EXPECT_FALSE(player.Shows("race entry"));
}

TEST(StreetRacers, AWonCarBetBringsBothCarsBackWhereTheyStoodOnceAndSavesThem) {
    Robot player(SavedGame().Day(3).OwnedCar("Honrda Viciv", Lot(4, -10)));
    const Vec3 rivalAt = Lot(-8, -10), mineAt = Lot(-12, -10);
    const CarData rival = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Lord Stallion"));
    ComeBackFromARace(player, [&](DragRaceSceneData& race) {
        race.betIsCar = race.isWinRace = true;
        race.aiData = rival;
        // The staked car is not among the office's cars here, just as it would have left them
        // before a real race.
        race.myData = Record("Chevlet Vetta", mineAt);
        race.aiCarPos = rivalAt, race.myCarPos = mineAt;
        race.aiCarRot = race.myCarRot = {0, 90, 0};
    });
    const auto cars = [] {
        std::vector<std::string> names;
        for (const Ref<Car>& car : TheOffice().allCars) names.push_back(car->carData.GetName());
        return names;
    };
    // The car already owned keeps its place; the rival's is added next and the player's own last.
    const std::vector<std::string> owned{"Honrda Viciv", "Lord Stallion", "Chevlet Vetta"};
    ASSERT_EQ(cars(), owned);
    EXPECT_LT(glm::distance(TheOffice().allCars[1]->GetNode().Position(), rivalAt), .5f);
    EXPECT_LT(glm::distance(TheOffice().allCars[2]->GetNode().Position(), mineAt), .5f);
    EXPECT_FLOAT_EQ(TheOffice().allCars[1]->carData.mileage, rival.mileage);
    // The restart below reads this save, so it has to be complete first.
    player.WaitUntil("the save", SavedAfterTheLoad, 10);
    EXPECT_EQ(SaveManager::LoadGameData().officeData.carsData.size(), 3u);

    // Nothing is left to apply again, in this run or the next.
    Scenes::Load(SceneName(KellScenes::City));
    player.Frame();
    player.WaitForTown();
    EXPECT_EQ(cars(), owned);
    player.QuitAndStartAgain();
    player.ContinueGame();
    EXPECT_EQ(cars(), owned);
}

TEST(StreetRacers, AWonCashRaceOnlyPaysTheEarningOnceAndTheRacersWhoStoodThereComeBack) {
    Robot player(SavedGame().Day(3).Cash(5'000).OwnedCar("Honrda Viciv", Lot(4, -10)));
    ComeBackFromARace(player, [&](DragRaceSceneData& race) {
        race.isWinRace = true;
        race.bet = 1'000, race.earning = 2'000;
        race.openRacers = {true, false, true};
        race.myData = Record("Honrda Viciv", Lot(4, -10));
        race.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Lord Stallion"));
    });
    // 5,000 plus the earning of 2,000 makes 7,000. The bet of 1,000 plays no part on the return.
    EXPECT_EQ(player.Cash(), 7'000);
    EXPECT_EQ(TheOffice().allCars.size(), 1u);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(Racer(0).raceCar && Racer(2).raceCar);
    player.WaitUntil("the save", SavedAfterTheLoad, 10);

    player.QuitAndStartAgain();
    player.ContinueGame();
    EXPECT_EQ(player.Cash(), 7'000);
    player.Wait(1);
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(Shown(id)) << "a plain load waits for the next day";
}

TEST(StreetRacers, ARecordThatNeverHadItsFirstFrameIsIgnored) {
    Robot player(SavedGame().Day(3).Cash(5'000));
    DragRaceSceneData& race = DragRaceSceneData::Create();
    race.isWinRace = race.betIsCar = true;
    race.earning = 500;
    race.aiData = race.myData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Lord Stallion"));
    race.openRacers = {true, true, true};
    // Called before any frame has passed. Earning, both cars and all three racers are filled in,
    // so acting on any part of the record would show up below.
    TheOffice().CheckDragRaceControl();
    player.Frame();
    EXPECT_EQ(player.Cash(), 5'000);
    EXPECT_TRUE(TheOffice().allCars.empty());
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(Shown(id));
}

TEST(StreetRacers, AStakedCarIsGoneAndSavedSoBeforeTheRaceAndALostRaceBringsNoCar) {
    Robot player(SavedGame().Day(3).OwnedCar("Honrda Viciv", Lot(4, -10)).OwnedCar("Chevlet Vetta", Lot(-8, -10)));
    Racer(0).Setup(Racers());
    player.Frame();
    Park(*TheOffice().allCars[1], Racer(0), 4);
    Racer(0).OnInteract();
    // Whatever the racer offered, the cars are the stake this time.
    Racer(0).raceData->betIsCar = true;
    Racer(0).raceData->bet = 0;
    // The panel is set up again so that it works with the changed stake.
    Scenes::Find<DragRaceSelectPanel>()->Init(Racer(0));
    player.Press("race");
    player.WaitUntil("the race", [] { return Scenes::Root().name == SceneName(KellScenes::DragRace_Airport); }, 10);
    // Read from the save itself while the race scene is up: the staked car has to be missing there
    // already, so quitting during the race cannot bring it back.
    const std::vector<Json> saved = SaveManager::LoadGameData().officeData.carsData;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(FromJson<CarSaveDatas>(saved[0])->name, "Honrda Viciv");

    // After a loss neither the staked car nor the rival's comes home, which leaves the car that
    // was never at stake.
    ComeBackFromARace(player, [](DragRaceSceneData& race) { race.isWinRace = false; });
    ASSERT_EQ(TheOffice().allCars.size(), 1u);
    EXPECT_EQ(TheOffice().allCars[0]->carData.GetName(), "Honrda Viciv");
}

}  // namespace forecourt
