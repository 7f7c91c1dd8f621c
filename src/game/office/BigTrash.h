#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioClip;
class ParticleEmitter;

/// A heap of trash left over from before the player took the office on. Using it clears it away at once, in a puff
/// of dust; the first morning's lesson counts them.
class BigTrash final : public Behaviour, public IInteractable {
public:
    /// How long the dust hangs in the air once the heap is gone.
    static constexpr float dustSeconds = 2.5f;

    BigTrash() : IInteractable(InteractID::Collect_Trash) {}

    std::shared_ptr<const AudioClip> clip;
    /// Under the heap, switched off until it is cleared.
    Ref<ParticleEmitter> particleSystem;

    void OnInteract() override;
};

}  // namespace forecourt
