#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Car;
class CarTrigger;

/// The truck at the fuel station that takes a car to the top-speed tracks: the car parked in its bay goes along.
class TopSpeedPistEntryer final : public Behaviour, public IInteractable {
public:
    TopSpeedPistEntryer() : IInteractable(InteractID::Enter) {}

    /// The car that goes to the track.
    Ref<Car> rangeCar;
    /// The bay beside the truck.
    Ref<CarTrigger> carTrigger;

    /// Opens the entry panel for the car in the bay, or tells why not.
    void OnInteract() override;
};

}  // namespace forecourt
