#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using enum StateID::DragRaceStateID;

constexpr float stake = 800;
constexpr const char* model = "Honrda Viciv";

/// How the player changes up: with the revs near the top, or as soon as the car pulls.
enum class Shifting { ByTheRevs, TooEarly };

/// The keys or the pad's buttons for each thing the player does.
struct Controls {
    std::string engine, gas, brake, gearUp, nitrous;
};
const Controls keyboard{"<Keyboard>/i", "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/shift", "<Keyboard>/alt"};
const Controls gamepad{"<Gamepad>/buttonWest", "<Gamepad>/rightTrigger", "<Gamepad>/leftTrigger",
                       "<Gamepad>/rightShoulder", "<Gamepad>/buttonEast"};

/// An afternoon in town that has just staked a car race: the record that the racer made, and the way to the strip.
struct RaceDay {
    Robot player{SavedGame().Cash(5'000)};
    DragRaceManager* race = nullptr;

    RaceDay() {
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = stake;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName(model));
        record.myData.fuelValue = 90;
        // As even as the rival, who fires its nitrous on the way too.
        record.myData.currentKits.push_back(CarData::CarKit::Nos);
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName(model));
        player.Wait(.5f);
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        player.WaitUntil("the strip", [this] {
            race = Scenes::Find<DragRaceManager>();
            return race && !SceneLoader::IsPanelUp();
        });
    }
    StateID::DragRaceStateID State() const { return race->CurrentStateID().value_or(Eliminate); }
    VehicleController& Car() const { return *race->dragRaceGameData.dragRaceCarData.myController; }
    const DragRaceSceneData& Record() const { return *DragRaceSceneData::Find(); }

    void RunRace(const Controls& controls, Shifting shifting) {
        player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
        player.Tap(controls.engine);
        player.WaitUntil("rolling up", [&] { return State() == Prepare; }, 5);
        RollToTheLine(controls);
        player.WaitUntil("the green light", [&] { return State() == Race; }, 30);
        Launch(controls, shifting);
    }

    void RollToTheLine(const Controls& controls) {
        const SettingsData& settings = race->dragRaceGameData.settingsData;
        player.Hold(controls.gas);
        player.WaitUntil("the slow-down hint", [&] { return settings.raceControl < 1.2f; }, 20);
        player.Release(controls.gas);
        player.Hold(controls.brake);
        player.WaitUntil("the car to stand", [&] { return std::abs(Car().Speed()) < .5f; }, 10);
        player.Release(controls.brake);
    }

    void Launch(const Controls& controls, Shifting shifting) {
        player.Hold(controls.gas);
        const float top = Car().maxRPM;
        for (int frame = 0; State() == Race && frame < 60 * 60; ++frame) {
            const float revs = Car().EngineRPM();
            const bool change = shifting == Shifting::ByTheRevs ? revs > top - 1000 : revs > Car().lowRPM + 1200;
            if (Car().CurrentGear() == 3 && Car().nos == 0) player.Tap(controls.nitrous);
            if (change && Car().CurrentGear() < Car().gearCount) {
                player.Tap(controls.gearUp);
                player.Wait(.3f);
            } else {
                player.Frame();
            }
        }
        player.Release(controls.gas);
        if (State() != End) player.GiveUp("never saw both cars over the line");
    }

    void BackToTown() {
        player.WaitUntil("the result", [&] { return player.CanPress("back to town"); }, 5);
        player.Press("back to town");
        player.WaitForTown();
    }
};

TEST(Play, DragRaceOnTheStrip) {
    const struct {
        Shifting shifting;
        bool wins;
        const char* result;
    } runs[] = {{Shifting::ByTheRevs, true, "You won the race!"}, {Shifting::TooEarly, false, "You lost the race"}};
    for (const auto& [shifting, wins, result] : runs) {
        RaceDay day;
        day.RunRace(keyboard, shifting);
        day.player.WaitUntil("the result", [&] { return day.player.Reads(result); }, 5);
        EXPECT_EQ(day.Record().isWinRace, wins);
        EXPECT_EQ(day.Record().earning, wins ? 2 * stake : 0);
        day.BackToTown();
    }
}

TEST(Play, DragRaceByGamepad) {
    RaceDay day;
    day.player.hand = Robot::Hand::Gamepad;
    day.RunRace(gamepad, Shifting::ByTheRevs);
    day.player.WaitUntil("the result", [&] { return day.player.Reads("You won the race!"); }, 5);
    day.BackToTown();
}

}  // namespace
}  // namespace forecourt
