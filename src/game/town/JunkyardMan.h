#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The man at the junkyard's hut, who buys all the scrap the player carries.
class JunkyardMan final : public Behaviour, public IInteractable {
public:
    JunkyardMan() : IInteractable(InteractID::Talk) {}

    void OnInteract() override;
};

}  // namespace forecourt
