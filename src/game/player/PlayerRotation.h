#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Turns its node about its own axes as the first finger on the screen drags: for a thing on show, such as a car
/// turned on its display stand.
class PlayerRotation final : public Behaviour {
public:
    float rotationSpeed = 5;

    /// Degrees about the node's own x and y for a drag of `delta` pixels in `seconds`.
    Vec2 TurnFor(Vec2 delta, float seconds) const;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
