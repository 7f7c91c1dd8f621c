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
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "support/DragStrip.h"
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

/// An evening's garage: a car of every model the racers drive, left one behind another along the high street. Tuned,
/// each has nitrous, a turbo and traction control, which spares a launch on a keyboard's full throttle its wheelspin.
SavedGame Garage(int cash, bool tuned) {
    SavedGame game = SavedGame().Day(3).Clock(19).Cash(cash);
    for (int car = 0; car < static_cast<int>(dragModels.size()); ++car) {
        CarSaveDatas record =
            SavedGame::TidyCar(dragModels[car], InTown(30 + 10 * static_cast<float>(car), eastbound), plan::east);
        if (tuned)
            record.currentKits.insert(record.currentKits.end(),
                                      {CarData::CarKit::Nos, CarData::CarKit::Turbo, CarData::CarKit::TCS});
        game.OwnedCar(record);
    }
    return game;
}

/// Which of the town's racers stand at their spots.
std::vector<bool> RacersStanding() {
    std::vector<bool> standing;
    for (const Ref<DragRaceStreetRacerController>& racer : Scenes::Find<DragRaceCityManager>()->dragRaceStreetRacers)
        standing.push_back(racer->GetNode().IsActive() && racer->raceCar);
    return standing;
}

/// Sleeps through to a day with every racer at the lot, so that the return shows which of them come back. The evening
/// ends with a night's sleep; a morning after it, once out of bed for a while, with the sleep video.
void SleepToARaceDay(Robot& player) {
    for (int night = 0; !std::ranges::all_of(RacersStanding(), std::identity{}); ++night) {
        if (night == 10) player.GiveUp("never saw all the racers out in ten days");
        if (night > 0) player.Wait(16);
        player.WalkToAndUse("container bed");
        if (night > 0) {
            player.Press("sleep video");
            player.WatchVideo();
        }
        player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
        player.Press("next day");
        player.WaitUntil("the racers", [] { return FirstRacer().GetNode().IsActive() && FirstRacer().raceCar; }, 20);
    }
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
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> OwnedCars() {
    std::vector<std::string> names;
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars) names.push_back(car->carData.GetName());
    std::ranges::sort(names);
    return names;
}

double SavedCash() { return SaveManager::LoadGameData().gameManagerSave.cash; }

/// The owned car standing within a few metres of that spot, if any.
Car* OwnedCarAt(Vec3 spot) {
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (glm::distance(car->GetNode().Position(), spot) < 3) return car;
    return nullptr;
}

/// What the town looked like as the race was entered.
struct BeforeTheRace {
    double cash;
    std::vector<std::string> cars;
    std::vector<bool> racers;
    Vec3 myCar, rivalCar;
};

/// Presses race in the entry and waits out the strip's loading.
BeforeTheRace EnterTheRace(Robot& player, Car& mine) {
    BeforeTheRace town{player.Cash(), OwnedCars(), RacersStanding(), mine.GetNode().Position(),
                       FirstRacer().raceCar->GetNode().Position()};
    player.Press("race");
    EXPECT_FALSE(player.CanPress("back")) << "the entry holds still while the race is entered";
    player.WaitUntil("the race", InTheRace, 10);
    return town;
}

/// Every racer that stood as the race was entered stands again, but the one raced.
void ExpectTheRacersBack(const BeforeTheRace& town) {
    std::vector<bool> expected = town.racers;
    expected[0] = false;
    EXPECT_EQ(RacersStanding(), expected);
}

}  // namespace

TEST(Play, DragRaceForCash) {
    Robot player(Garage(40'000, true));
    SleepToARaceDay(player);
    Car& mine = *EventManager::OfficeEvents().Office()->allCars[0];
    DriveToTheFirstRacer(player, mine);
    const DragRaceSceneData& race = TalkUntilTheStakeIs(player, false);
    const float bet = race.bet;
    const BeforeTheRace town = EnterTheRace(player, mine);
    EXPECT_NEAR(SavedCash(), town.cash - bet, 1) << "the stake is saved as spent before the race";
    EXPECT_EQ(SavedCars(), town.cars);

    StripDriver strip(player);
    strip.RunRace(keyboard, Shifting::ByTheRevs);
    player.WaitUntil("the result", [&] { return player.Reads("You won the race!"); }, 5);
    EXPECT_TRUE(player.Reads(KellHelper::GetFormatWithDollar(bet)));
    EXPECT_TRUE(player.Reads("You take home"));
    EXPECT_TRUE(player.Reads(KellHelper::GetFormatWithDollar(2 * bet)));
    strip.BackToTown();

    // The stake came back doubled: twice the stake paid in over what the entry had left.
    EXPECT_NEAR(player.Cash(), town.cash - bet + 2 * bet, 1);
    EXPECT_NEAR(SavedCash(), player.Cash(), 1);
    EXPECT_EQ(OwnedCars(), town.cars);
    EXPECT_EQ(SavedCars(), town.cars);
    EXPECT_TRUE(OwnedCarAt(town.myCar)) << "the raced car is back where it stood";
    ExpectTheRacersBack(town);
    // Paid once: nothing more comes in as the town goes on, nor when the game is started again.
    player.Wait(2);
    EXPECT_NEAR(player.Cash(), town.cash + bet, 1);
    player.RestartGame();
    // The save keeps whole dollars, and the stake's cents went with the save that took it.
    EXPECT_EQ(player.Cash(), SavedCash());
    EXPECT_NEAR(player.Cash(), town.cash + bet, 2);
    EXPECT_EQ(OwnedCars(), town.cars);
}

/// A car race against the racer of the first spot, in a car of the rival's own model, which is worth the same and so
/// may be staked.
struct CarRace {
    Robot player;
    Car* mine = nullptr;
    std::string model;
    BeforeTheRace town;

    explicit CarRace(bool tuned) : player(Garage(5'000, tuned)) {
        SleepToARaceDay(player);
        model = FirstRacer().currentData.GetName();
        for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
            if (car->carData.GetName() == model) mine = car;
        if (!mine) player.GiveUp("has no car of the rival's model " + model);
        DriveToTheFirstRacer(player, *mine);
        TalkUntilTheStakeIs(player, true);
        town = EnterTheRace(player, *mine);
        // The staked car left the lot, and the game was saved so, before the race.
        std::vector<std::string> staked = town.cars;
        staked.erase(std::ranges::find(staked, model));
        EXPECT_EQ(SavedCars(), staked);
        EXPECT_NEAR(SavedCash(), town.cash, 1);
    }
};

/// Both cars come home, each where it stood.
static void WinTheCars() {
    CarRace day(true);
    Robot& player = day.player;
    StripDriver strip(player);
    strip.RunRace(keyboard, Shifting::ByTheRevs);
    player.WaitUntil("the result", [&] { return player.Reads("You won the race!"); }, 5);
    EXPECT_TRUE(player.Reads("You take home"));
    strip.BackToTown();

    std::vector<std::string> more = day.town.cars;
    more.push_back(day.model);
    std::ranges::sort(more);
    EXPECT_EQ(OwnedCars(), more);
    EXPECT_EQ(SavedCars(), more);
    EXPECT_TRUE(OwnedCarAt(day.town.myCar)) << "the player's car is back where it stood";
    Car* won = OwnedCarAt(day.town.rivalCar);
    ASSERT_TRUE(won) << "the rival's car stands at the racer's spot";
    EXPECT_EQ(won->carData.GetName(), day.model);
    EXPECT_NEAR(player.Cash(), day.town.cash, 1);
    ExpectTheRacersBack(day.town);
}

/// The staked car stays lost, and nothing comes instead.
static void LoseTheCar() {
    // Without the kits the rival fires its nitrous past a car that changes up far too early.
    CarRace day(false);
    Robot& player = day.player;
    StripDriver strip(player);
    strip.RunRace(keyboard, Shifting::TooEarly);
    player.WaitUntil("the result", [&] { return player.Reads("You lost the race"); }, 5);
    EXPECT_TRUE(player.Reads("You lose"));
    const GeneralData& general = strip.Manager().dragRaceGameData.generalData;
    EXPECT_TRUE(general.isAIEnd && general.isMyEnd && !general.playerEliminated) << "both raced to the finish";
    strip.BackToTown();

    std::vector<std::string> fewer = day.town.cars;
    fewer.erase(std::ranges::find(fewer, day.model));
    EXPECT_EQ(OwnedCars(), fewer);
    EXPECT_EQ(SavedCars(), fewer);
    EXPECT_FALSE(OwnedCarAt(day.town.myCar));
    EXPECT_FALSE(OwnedCarAt(day.town.rivalCar));
    EXPECT_NEAR(player.Cash(), day.town.cash, 1);
    EXPECT_NEAR(SavedCash(), day.town.cash, 1);
    ExpectTheRacersBack(day.town);
}

TEST(Play, DragRaceForCars) {
    {
        SCOPED_TRACE("won");
        WinTheCars();
    }
    {
        SCOPED_TRACE("lost");
        LoseTheCar();
    }
}

}  // namespace forecourt
