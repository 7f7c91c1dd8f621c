#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Car;

/// A door of a car that the player can use: the enter door gets the player in; the thief door is for breaking in.
class CarDoorTrigger final : public Behaviour, public IInteractable {
public:
    CarDoorTrigger() : IInteractable(InteractID::Enter) {}

    Ref<Car> car;

    void Init(Car& owner) { car = owner; }
    void OnInteract() override;
};

}  // namespace forecourt
