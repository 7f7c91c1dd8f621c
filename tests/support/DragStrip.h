#pragma once

#include <string>

#include "game/race/DragRaceGameData.h"

namespace forecourt {

class DragRaceManager;
class Robot;
class VehicleController;

/// How the player changes up: with the revs near the top, or as soon as the car pulls.
enum class Shifting { ByTheRevs, TooEarly };

/// The keys or the pad's buttons for each thing the player does on the strip.
struct StripControls {
    std::string engine, gas, brake, gearUp, nitrous;
};
extern const StripControls keyboard, gamepad;

/// Races the strip as a person does: starts the engine, rolls up to the line and holds, launches on green, shifts up
/// and fires the nitrous, all with the keys or the pad.
class StripDriver {
public:
    /// Waits until the strip has loaded and its loading panel is gone.
    explicit StripDriver(Robot& player);

    DragRaceManager& Manager() const { return *race; }
    StateID::DragRaceStateID State() const;
    VehicleController& Car() const;

    /// From the engine's start to both cars over the finish.
    void RunRace(const StripControls& controls, Shifting shifting);
    void RollToTheLine(const StripControls& controls);
    void Launch(const StripControls& controls, Shifting shifting);
    /// Presses back to town from the result, and waits for the town.
    void BackToTown();

private:
    Robot& player;
    DragRaceManager* race = nullptr;
};

}  // namespace forecourt
