#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

// What moves ornaments.

namespace forecourt {

/// Turns its node to face whatever stands for the player.
class LookAtPlayer final : public Behaviour {
private:
    void OnUpdate() override;
};

class Movement final : public Behaviour {
public:
    /// Metres a second, along the world's axes.
    Vec3 movementVector;

private:
    void OnUpdate() override;
};

/// Grows as the player walks away from it, beyond `from` metres, so that it keeps about the size it has there, up
/// to `most` times its own.
class GrowsWithDistance final : public Behaviour {
public:
    float from = 12, most = 4;

private:
    void OnLateUpdate() override;
};

/// Spins its node about its own up.
class moveObstacle final : public Behaviour {
public:
    /// Degrees a second.
    float speed = 5;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
