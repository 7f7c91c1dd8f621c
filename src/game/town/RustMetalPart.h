#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// A piece of scrap, thrown off a rust car or lying about the yard, that the player picks up to sell.
class RustMetalPart final : public Behaviour, public IInteractable {
public:
    RustMetalPart() : IInteractable(InteractID::Collect_Trash) {}

    /// The throw: up by `speed`, sideways at random up to `rightSpeed`, all of it times `mainSpeed`.
    float mainSpeed = 1, speed = 4, rightSpeed = 1.5f;
    /// How long it flies before it can be picked up, or knock into anything.
    float openTime = .4f;

    /// Throws it off the car it came from.
    void Jump();
    void OpenCollider();
    void OnInteract() override;
};

}  // namespace forecourt
