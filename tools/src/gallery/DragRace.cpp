#include "Moment.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using enum StateID::DragRaceStateID;

/// The strip on a race day: a mid-range car against a rival on a quick one, the stake taken in town.
struct Strip {
    Robot player{SavedGame().Cash(20'000)};
    DragRaceManager* race = nullptr;

    Strip() {
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = 1'500;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName("Honrda Viciv"));
        record.myData.fuelValue = 90;
        record.myData.currentColorHex = "2A64B0";
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Tofask Dogan"));
        record.aiData.currentColorHex = "D0342C";
        player.Wait(.5f);
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        player.WaitUntil("the strip", [this] {
            race = Scenes::Find<DragRaceManager>();
            return race && State() == WaitEngine && !SceneLoader::IsPanelUp();
        });
    }
    StateID::DragRaceStateID State() const { return race->CurrentStateID().value_or(Eliminate); }
    VehicleController& Car() const { return *race->dragRaceGameData.dragRaceCarData.myController; }

    void ToTheLights() {
        player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
        player.TapKey("i");
        player.WaitUntil("rolling up", [&] { return State() == Prepare; }, 5);
        player.Hold("<Keyboard>/w");
        player.WaitUntil("the line", [&] { return race->dragRaceGameData.settingsData.raceControl < 1.2f; }, 20);
        player.Release("<Keyboard>/w");
        player.Hold("<Keyboard>/s");
        player.WaitUntil("the lights", [&] { return State() == Pending; }, 30);
        player.Release("<Keyboard>/s");
    }
    void RaceFor(float seconds) {
        player.WaitUntil("the green light", [&] { return State() == Race; }, 5);
        player.Hold("<Keyboard>/w");
        for (double until = Time::Now() + seconds; Time::Now() < until && State() == Race;) {
            if (Car().EngineRPM() > Car().maxRPM - 900 && Car().CurrentGear() < Car().gearCount) {
                player.TapKey("shift");
                player.Wait(.3f);
            }
            player.Frame();
        }
    }
};

/// Both cars at the line under the amber lights, the starter with her flag between them and the strip ahead.
const Moment lights("race-lights", [] {
    Strip strip;
    strip.ToTheLights();
    strip.player.Wait(.4f);
    return Screenshot(strip.player);
});

/// Mid-race from the chase camera: both cars, the clock and how far each has come.
const Moment run("race-run", [] {
    Strip strip;
    strip.ToTheLights();
    strip.RaceFor(6);
    return Screenshot(strip.player);
});

/// Paused at the line under the amber lights.
const Moment paused("race-pause", [] {
    Strip strip;
    strip.ToTheLights();
    strip.player.TapKey("escape");
    strip.player.WaitUntil("the pause menu", [&] { return strip.player.Shows("pause menu"); }, 2);
    return Screenshot(strip.player);
});

/// The result over the finish camera.
const Moment result("race-result", [] {
    Strip strip;
    strip.ToTheLights();
    strip.RaceFor(60);
    strip.player.Release("<Keyboard>/w");
    strip.player.WaitUntil("the result", [&] { return strip.player.CanPress("back to town"); }, 5);
    return Screenshot(strip.player);
});

}  // namespace
}  // namespace forecourt
