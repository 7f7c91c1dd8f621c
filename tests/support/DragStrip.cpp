/*
 * Drives a drag race through the controls alone, and reads the race's state and the car's speed
 * and revs to decide what to press next. RunRace goes from the engine's start through
 * RollToTheLine to Launch, waiting for the race to reach Prepare and then Race in between;
 * BackToTown follows once the result is up.
 */
#include "support/DragStrip.h"

#include <cmath>

#include "engine/scene/Scenes.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceManager.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {

using enum StateID::DragRaceStateID;

const StripControls keyboard{"<Keyboard>/i", "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/shift", "<Keyboard>/alt"};
const StripControls gamepad{"<Gamepad>/buttonWest", "<Gamepad>/rightTrigger", "<Gamepad>/leftTrigger",
                            "<Gamepad>/rightShoulder", "<Gamepad>/buttonEast"};

StripDriver::StripDriver(Robot& player) : player(player) {
    player.WaitUntil("the strip", [this] {
        // The condition also fills in `race`, which State and Car dereference without a check.
        race = Scenes::Find<DragRaceManager>();
        return race && !SceneLoader::IsPanelUp();
    });
}

// Without a current state this reads as Eliminate, so the waits for Prepare and Race go on.
StateID::DragRaceStateID StripDriver::State() const { return race->CurrentStateID().value_or(Eliminate); }

VehicleController& StripDriver::Car() const { return *race->dragRaceGameData.dragRaceCarData.myController; }

void StripDriver::RunRace(const StripControls& controls, Shifting shifting) {
    player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
    player.Tap(controls.engine);
    player.WaitUntil("rolling up", [&] { return State() == Prepare; }, 5);
    RollToTheLine(controls);
    player.WaitUntil("the green light", [&] { return State() == Race; }, 30);
    Launch(controls, shifting);
}

void StripDriver::RollToTheLine(const StripControls& controls) {
    // Held by reference, so that each check of the wait below reads the present raceControl.
    const SettingsData& settings = race->dragRaceGameData.settingsData;
    player.Hold(controls.gas);
    player.WaitUntil("the slow-down hint", [&] { return settings.raceControl < 1.2f; }, 20);
    player.Release(controls.gas);
    player.Hold(controls.brake);
    player.WaitUntil("the car to stand", [&] { return std::abs(Car().Speed()) < .5f; }, 10);
    player.Release(controls.brake);
}

void StripDriver::Launch(const StripControls& controls, Shifting shifting) {
    player.Hold(controls.gas);
    const float top = Car().maxRPM;
    // The limit of 3,600 counts passes, not time: a pass with a gear change takes .3 s, the others
    // a single frame.
    for (int frame = 0; State() == Race && frame < 60 * 60; ++frame) {
        const float revs = Car().EngineRPM();
        // With a maxRPM of 7,000, ByTheRevs changes above 6,000; with a lowRPM of 1,000, TooEarly
        // changes above 2,200 already.
        const bool change = shifting == Shifting::ByTheRevs ? revs > top - 1000 : revs > Car().lowRPM + 1200;
        if (Car().CurrentGear() == 3 && Car().nos == 0) player.Tap(controls.nitrous);
        if (change && Car().CurrentGear() < Car().gearCount) {
            player.Tap(controls.gearUp);
            // Gives the revs time to fall, or the next pass could change up again on the old
            // reading.
            player.Wait(.3f);
        } else {
            player.Frame();
        }
    }
    player.Release(controls.gas);
    // The loop also ends when the passes run out or the race leaves Race for another state; only
    // End counts as finished.
    if (State() != End) player.GiveUp("never saw both cars over the line");
}

void StripDriver::BackToTown() {
    player.WaitUntil("the result", [&] { return player.CanPress("back to town"); }, 5);
    player.Press("back to town");
    player.WaitForTown();
}

}  // namespace forecourt
