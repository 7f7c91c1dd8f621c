#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// What a camera sees.
struct Framing {
    Pose pose;
    float fieldOfView = 60;
};

/// A point of view that the `CameraDirector` can give the real camera. To take the view, switch one on.
class VirtualCamera final : public Behaviour {
public:
    /// A smooth, hand-held wobble. Both gains may change at any time without a jolt.
    struct Noise {
        /// About half a degree for each unit.
        float amplitude = 0;
        /// About one sway a second for each unit.
        float frequency = 1;
    };

    int priority = 0;
    /// From top to bottom.
    float fieldOfView = 60;
    /// The dutch angle.
    float roll = 0;
    Noise noise;
    /// When set, it faces that node instead of the way its own does.
    Ref<Node> lookAt;
    /// The length of blends to and from it, in place of the director's; 0 cuts. Of two the shorter holds.
    std::optional<float> blendSeconds;

    /// Of the enabled ones with the highest priority, the one enabled last.
    static VirtualCamera* Foremost();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;
    /// Moves the noise on and tells what it sees now.
    Framing Film(float seconds);

    double noisePhase = 0;
};

}  // namespace forecourt
