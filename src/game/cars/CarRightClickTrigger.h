#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Car;

/// What the player aims at to open an owned car's radial menu. It is always usable; hiding its node is what hides it.
class CarRightClickTrigger final : public Behaviour, public IInteractable {
public:
    CarRightClickTrigger() : IInteractable(InteractID::Car) {}

    InteractID Interact_ID() const override { return InteractID::Car; }
    bool IsInteractable() const override { return true; }
    void OnInteract() override;
    /// The car above it.
    Car* GetCar() const;

private:
    void OnEnable() override;
};

}  // namespace forecourt
