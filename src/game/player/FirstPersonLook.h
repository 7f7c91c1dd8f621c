#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Tilts its own node, the eyes, and turns the body. When someone else turns the body, it goes on from there.
class FirstPersonLook final : public Behaviour {
public:
    Ref<Node> player;
    bool isLock = false;
    float yRotationLimit = 88;

    /// Degrees to the right and upwards.
    Vec2 Rotation() const { return rotation; }
    void LookAtTarget(const Node& target);
    void ChangeCamValue(Vec2 targetRotation);

private:
    void OnUpdate() override;
    void FollowBody();
    void Apply(Vec2 wanted);

    Vec2 rotation;
    /// The body's yaw as it was last left.
    float appliedYaw = 0;
};

}  // namespace forecourt
