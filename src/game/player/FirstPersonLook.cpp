/*
 * Holds the look as one pair of angles and splits it over two nodes: the yaw turns the body, the
 * pitch tilts the eyes. The mouse, the tweens and turns made by others all work on that pair.
 */
#include "game/player/FirstPersonLook.h"

#include "engine/input/Axes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/core/SettingsManager.h"

namespace forecourt {

void FirstPersonLook::OnUpdate() {
    FollowBody();
    if (isLock) return;
    const float sensitivity = SettingsManager::Instance().settings.mouseSensitivity;
    Apply(rotation + Vec2(Axes::Get("Mouse X"), Axes::Get("Mouse Y")) * sensitivity * Time::Delta());
}

void FirstPersonLook::FollowBody() {
    constexpr float roundingDegrees = .05f;
    const float yaw = player->LocalEuler().y;
    // More than a rounding difference means that something else turned the body; its yaw is taken
    // over and the view returns to level.
    if (std::abs(DeltaAngle(appliedYaw, yaw)) > roundingDegrees) Apply({yaw, 0});
}

void FirstPersonLook::Apply(Vec2 wanted) {
    rotation = {wanted.x, std::clamp(wanted.y, -yRotationLimit, yRotationLimit)};
    appliedYaw = rotation.x;
    GetNode().SetLocalEuler({-rotation.y, 0, 0});
    player->SetLocalRotation(Yaw(rotation.x));
}

void FirstPersonLook::LookAtTarget(const Node& target) {
    const Vec3 direction = Direction(target.Position() - GetNode().Position());
    if (direction == Vec3()) return;
    FollowBody();
    const Vec3 angles = ToEuler(LookRotation(direction));
    // Goes the shorter way round: from a yaw of 350 to a heading of 10 the difference is 20, so
    // the goal is 370.
    const Vec2 goal(rotation.x + DeltaAngle(rotation.x, angles.y), -DeltaAngle(0, angles.x));
    // Applies each value itself, so the turn also runs while isLock keeps the mouse out.
    tween::Value(*this, rotation, goal, .5f, [this](Vec2 now) { Apply(now); }).With(Ease::InOutSine);
}

void FirstPersonLook::ChangeCamValue(Vec2 targetRotation) {
    tween::To(*this, rotation, targetRotation, 1).With(Ease::Linear);
}

}  // namespace forecourt
