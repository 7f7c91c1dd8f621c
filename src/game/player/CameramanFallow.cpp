/*
 * Each frame turns the node a share of the way toward its target's heading, leaving the difference
 * in height out.
 */
#include "game/player/CameramanFallow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

void CameramanFallow::OnUpdate() {
    if (!target) return;
    const Vec3 toTarget = Flat(target->Position() - GetNode().Position());
    // A target straight above or below gives no heading, so the rotation stays.
    if (Direction(toTarget) == Vec3()) return;
    Node& self = GetNode();
    self.SetRotation(glm::slerp(self.Rotation(), LookRotation(toTarget), Clamp01(rotationSpeed * Time::Delta())));
}

}  // namespace forecourt
