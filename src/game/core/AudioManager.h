#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class AudioSource;

/// The town's shared short sounds. Each cuts off the one of its kind before it.
class AudioManager final : public Behaviour {
public:
    Ref<AudioSource> cash, dialogue, uiclick;

    void PlayCash();
    void PlayDialogue(const AudioClipPtr& clip);
    void PlayUIClick();

private:
    void OnEnable() override;
};

}  // namespace forecourt
