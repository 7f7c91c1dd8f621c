#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The dealer in the alley behind the bar: the tablet, the hammer, and the junkyard's job.
class BlackMarketMan final : public Behaviour, public IInteractable {
public:
    BlackMarketMan() : IInteractable(InteractID::BlackMarketMan) {}

    void OnInteract() override;
    static void ExitInteract();
};

}  // namespace forecourt
