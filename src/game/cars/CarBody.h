#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// A car's body, which opens the car's information panel when the player uses it.
class CarBody final : public Behaviour, public IInteractable {
public:
    CarBody() : IInteractable(InteractID::Talk) { isInteractable = false; }

    void OnInteract() override;
    /// Closes the panel.
    void UnInteract();
};

}  // namespace forecourt
