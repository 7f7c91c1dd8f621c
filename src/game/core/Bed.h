#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// Ends the day. In the morning it takes a video to do so.
class Bed final : public Behaviour, public IInteractable {
public:
    Bed() : IInteractable(InteractID::Sleep) {}

    /// Where the player stands on getting up.
    Ref<Node> exitPoint;

    void OnInteract() override;
    void AfterSleepVideo();
};

}  // namespace forecourt
