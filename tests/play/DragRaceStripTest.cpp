/*
 * Races on the drag strip without playing the way there through town. A shared fixture fills in
 * the race record, loads the strip's scene and hands over a driver for it; the tests then race to
 * a win or a loss, cross the line too early, meet the rating prompt, or drive by gamepad. Results
 * are read both from the screen and from the record.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "kits/vehicle/VehicleController.h"
#include "support/DragStrip.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float stake = 800;
constexpr const char* model = "Honrda Viciv";

/// An afternoon in town that has just entered a race for cash: the record that the racer made, and the way to the
/// strip.
struct RaceDay {
    // Declared before the strip driver, which is built from it and is therefore destroyed first.
    Robot player;
    // Optional because it is made only at the end of the constructor, once the strip's scene has
    // been asked for.
    std::optional<StripDriver> strip;

    explicit RaceDay(SavedGame game = SavedGame()) : player(game.Cash(5'000)) {
        // The record is filled in completely before the scene is loaded.
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = stake;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName(model));
        record.myData.fuelValue = 90;
        // As even as the rival, who fires its nitrous on the way too.
        record.myData.currentKits.push_back(CarData::CarKit::Nos);
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName(model));
        player.Wait(.5f);
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        strip.emplace(player);
    }
    // Looks the record up on each call and dereferences it unchecked, so it may be used only while
    // one exists.
    const DragRaceSceneData& Record() const { return *DragRaceSceneData::Find(); }
};

TEST(Play, DragRaceOnTheStrip) {
    const struct {
        Shifting shifting;
        bool wins;
        const char* result;
    } runs[] = {{Shifting::ByTheRevs, true, "You won the race!"}, {Shifting::TooEarly, false, "You lost the race"}};
    for (const auto& [shifting, wins, result] : runs) {
        // A new day for each run, so the second race starts with its own game and record.
        RaceDay day;
        day.strip->RunRace(keyboard, shifting);
        day.player.WaitUntil("the result", [&] { return day.player.Reads(result); }, 5);
        EXPECT_EQ(day.Record().isWinRace, wins);
        // A win earns both stakes, 2 * 800 = 1,600, and a loss earns 0.
        EXPECT_EQ(day.Record().earning, wins ? 2 * stake : 0);
        day.strip->BackToTown();
    }
}

TEST(Play, DragRaceBacksUpBehindTheLine) {
    RaceDay day;
    Robot& player = day.player;
    StripDriver& strip = *day.strip;
    // Kept as a reference, so the waits below see raceControl change as the car moves. It falls on
    // the way forward and is negative past the line.
    const SettingsData& settings = strip.Manager().dragRaceGameData.settingsData;
    player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
    player.Tap(keyboard.engine);
    player.WaitUntil("rolling up", [&] { return strip.State() == StateID::DragRaceStateID::Prepare; }, 5);
    // Too far: over the line, where the count-down starts.
    player.Hold(keyboard.gas);
    player.WaitUntil("past the line", [&] { return settings.raceControl < -2; }, 20);
    player.Release(keyboard.gas);
    player.Hold(keyboard.brake);
    // The speed is taken without its sign, so the same check serves after rolling forward and
    // after reversing.
    player.WaitUntil("the car to stand", [&] { return std::abs(strip.Car().Speed()) < .5f; }, 10);
    player.Release(keyboard.brake);
    player.WaitUntil("the warning", [&] { return player.Reads("Back behind the line"); }, 3);
    // Down through neutral into reverse, and back.
    player.TapKey("ctrl");
    // The second press matters: the first goes from first gear to neutral, the second from neutral
    // to -1.
    player.TapKey("ctrl");
    EXPECT_EQ(strip.Car().CurrentGear(), -1);
    // In reverse the gas pedal drives the car backwards, so raceControl rises again until it is
    // above zero.
    player.Hold(keyboard.gas);
    player.WaitUntil("behind the line", [&] { return settings.raceControl > .5f; }, 4);
    player.Release(keyboard.gas);
    player.Hold(keyboard.brake);
    player.WaitUntil("the car to stand", [&] { return std::abs(strip.Car().Speed()) < .5f; }, 10);
    player.Release(keyboard.brake);
    player.WaitUntil("the lights", [&] { return strip.State() == StateID::DragRaceStateID::Pending; }, 30);
    // Crossing the line early is forgiven once the car has gone back: the lights come on and the
    // player is still in the race.
    EXPECT_FALSE(strip.Manager().dragRaceGameData.generalData.playerEliminated);
}

TEST(Play, TheFirstRaceOfAPlayerWhoHasNotRatedEndsWithTheRating) {
    RaceDay day(SavedGame().Preference("RateUsPopup_IsRated", 0));
    Robot& player = day.player;
    // Keeps the robot from closing the prompt by itself, so that the test can see it and answer
    // it.
    player.dismissesRating = false;
    day.strip->RunRace(keyboard, Shifting::ByTheRevs);
    EXPECT_FALSE(player.Shows("rate us")) << "not during the race";
    player.WaitUntil("the rating", [&] { return player.Shows("rate us"); }, 5);
    EXPECT_TRUE(player.Reads("You won the race!"));
    EXPECT_EQ(Preferences::GetInt("Rate"), 1);
    player.Press("not now");
    day.strip->BackToTown();
}

TEST(Play, DragRaceByGamepad) {
    RaceDay day;
    // The hand and the set of controls passed to the race are chosen separately and must match.
    day.player.hand = Robot::Hand::Gamepad;
    day.strip->RunRace(gamepad, Shifting::ByTheRevs);
    day.player.WaitUntil("the result", [&] { return day.player.Reads("You won the race!"); }, 5);
    day.strip->BackToTown();
}

}  // namespace
}  // namespace forecourt
