#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Sways the camera with the walker's steps, while it keeps looking at the same spot.
class HeadBob final : public Behaviour {
public:
    Ref<Node> camera, cameraHolder;
    /// Metres in a sixtieth of a second, and radians a second.
    float amplitude = .015f, frequency = 10;
    /// Metres a second from which it sways.
    float toggleSpeed = 3;

private:
    void OnWake() override;
    void OnUpdate() override;

    Vec3 startPos;
};

}  // namespace forecourt
