#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class ParticleEmitter;

/// One gift of the hunt, lying somewhere in town until the player picks it up.
class Pumpkin final : public Behaviour, public IInteractable {
public:
    Pumpkin() : IInteractable(InteractID::Collect_Gift) {}

    /// Its spawn point's number, which names its preference.
    int index = 0;
    bool isCollected = false;
    /// One of them plays where it lay.
    std::vector<AudioClipPtr> smashSound;
    /// The wrappings it may come in; one shows.
    std::vector<Ref<Node>> gifts;
    /// Left behind to play out when the gift goes.
    Ref<ParticleEmitter> collectEffect;

    void OnInteract() override { Collect(); }
    void Collect();

private:
    void OnEnable() override;
};

}  // namespace forecourt
