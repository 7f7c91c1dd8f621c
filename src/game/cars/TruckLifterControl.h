#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace forecourt {

class Animator;
class AudioSource;
class LowerCarTrigger;
class UpperCarTrigger;

/// The two decks of the carrier truck. Each has a ramp that is let down for cars to drive on and off, and raised to
/// carry them: raising it fixes the cars on its deck to the truck, and letting it down frees them to be driven off.
class TruckLifterControl final : public Behaviour {
public:
    /// How long a ramp takes to come down before it can be driven on, and to go up before it is no longer there.
    static constexpr float rampSeconds = .5f;
    /// How long cars settle on their deck before they are fixed to it.
    static constexpr float settleSeconds = .3f;

    /// The ramps, whose "Slide" is on while they are down. Each carries its collider and the sound of its lift.
    Ref<Animator> upperFloorSlider, lowerFloorSlider;
    /// The levers at the truck's side, whose "Slide" follows their ramps.
    Ref<Animator> UpperLiver, LowerLiver;
    Ref<LowerCarTrigger> lowerCarTrigger;
    Ref<UpperCarTrigger> upperCarTrigger;
    /// Taken from the ramps when the truck wakes.
    Ref<AudioSource> upperFloorLifterAudio, LowerFloorLifterAudio;
    /// What the carried cars are fixed to.
    Ref<Node> parent;

    /// Lets the ramp down, or raises it.
    void ControlUpperFloor(bool down);
    void ControlLowerFloor(bool down);
    /// Fixes the cars of the deck to the truck, for it to drive off with them.
    void SetUpperFloorCars();
    void SetLowerFloorCars();
    /// Gives the carried cars back their own solids and wheel of choices, loose beside the truck; or takes them and
    /// fixes the cars to it.
    void StopCarRightTrigger(bool active);

    /// Whether that deck's ramp is down.
    bool IsFloorDown(bool isUpper) const;
    /// The cars standing on that deck.
    std::vector<Ref<Node>> CarsOn(bool isUpper) const;

private:
    void OnWake() override;
    void ControlFloor(bool isUpper, bool down);
    Routine Unload(bool isUpper);
    Routine Load(bool isUpper);
    /// Kinematic, fixed to the truck and with its controller off; the wheels go too unless the ramp is down.
    void Fix(Node& car, bool isUpper) const;
    void FixAll(bool isUpper) const;
    Animator* Ramp(bool isUpper) const;
    void ShowRampSolid(bool isUpper, bool on) const;
};

}  // namespace forecourt
