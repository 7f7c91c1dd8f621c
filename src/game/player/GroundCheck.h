#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class FirstPersonAudio;

/// Feels for the ground under the walker's feet.
class GroundCheck final : public Behaviour {
public:
    /// Half the length of the probe.
    float distanceThreshold = .15f;
    /// Is told what the ground sounds like.
    Ref<FirstPersonAudio> audio;

    bool isGrounded = true;
    Event<> Grounded;

private:
    void OnLateUpdate() override;
};

}  // namespace forecourt
