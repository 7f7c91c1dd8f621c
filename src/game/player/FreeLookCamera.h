#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Turns its node smoothly after the mouse, within limits of yaw and pitch.
class FreeLookCamera final : public Behaviour {
public:
    float sensitivity = 2;
    /// How many frames the turn takes to catch up with the mouse; 1 follows at once.
    float smoothing = 1.5f;
    /// Degrees: x is the yaw, y the pitch upwards.
    Vec2 velocity;
    Vec2 frameVelocity;
    Vec2 xMinMax{-180, 180}, yMinMax{-80, 80};

private:
    void OnUpdate() override;
};

}  // namespace forecourt
