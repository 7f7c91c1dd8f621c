/*
 * Each fixed step turns the camera if asked to, gathers a direction from the on-screen flags and
 * the actions, changes the speed by it and moves the node within its box. The speed is kept in the
 * camera's own frame, so a turn also bends the flight under way. The boost cap is worked out once,
 * in the first frame, from the normal one.
 */
#include "game/player/FlyCam.h"

#include <algorithm>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr std::string_view padBoost = "<Gamepad>/leftStickPress";

// Opposite buttons held together cancel out to 0.
float Held(bool plus, bool minus) { return static_cast<float>(plus) - static_cast<float>(minus); }

}  // namespace

void FlyCam::OnFirstFrame() {
    maximumMovementSpeedShift = 2 * MaximumMovementSpeed;
    _moveSpeed = {};
}

void FlyCam::OnFixedStep() {
    if (IsTurning()) Turn();

    const Vec3 direction = InputDirection();
    const Vec3 acceleration = direction * AccelerationMod;
    _moveSpeed += acceleration;
    // An axis without a push glides to rest: by default, a speed of 1 takes about 50 steps to
    // reach and 100 to lose.
    for (int axis = 0; axis < 3; ++axis)
        if (acceleration[axis] == 0) _moveSpeed[axis] = MoveTowards(_moveSpeed[axis], 0, DecelerationMod);

    // Past the normal cap the speed is set to one of the caps, keeping its direction. By default,
    // a boosted 1.02 becomes 2 at once, and letting go of the boost or of every direction brings
    // it back to 1.
    if (glm::length(_moveSpeed) > MaximumMovementSpeed) {
        const bool boosting = IsBoosting() && direction != Vec3();
        _moveSpeed = glm::normalize(_moveSpeed) * (boosting ? maximumMovementSpeedShift : MaximumMovementSpeed);
    }

    Node& self = GetNode();
    const Vec3 moved = self.LocalPosition() + self.LocalRotation() * _moveSpeed;
    self.SetLocalPosition({std::clamp(moved.x, clampValueX.x, clampValueX.y),
                           std::clamp(moved.y, clampValueY.x, clampValueY.y),
                           std::clamp(moved.z, clampValueZ.x, clampValueZ.y)});
}

void FlyCam::Turn() {
    // The look axes are rates, so one step turns by their value times the step.
    const float seconds = Time::Delta();
    Node& self = GetNode();
    // Turning about the world's upright, applied before the node's own rotation, keeps the heading
    // level however far the camera is tilted.
    self.SetRotation(AngleAxis(XAxisSensitivity * Axes::Get("Mouse X") * seconds, axis::up) * self.Rotation());
    // The pitch is kept here as a signed number, so that it can be clamped without reading angles
    // back from the node.
    _rotationX = std::clamp(_rotationX + YAxisSensitivity * Axes::Get("Mouse Y") * seconds, -MaxXAngle, MaxXAngle);
    self.SetLocalEuler({-_rotationX, self.LocalEuler().y, 0});
}

void FlyCam::SetPitch(float degreesUp) {
    _rotationX = std::clamp(degreesUp, -MaxXAngle, MaxXAngle);
    GetNode().SetLocalEuler({-_rotationX, GetNode().LocalEuler().y, 0});
}

Vec3 FlyCam::InputDirection() const {
    Vec3 sum(Held(right, left), Held(up, down), Held(forward, backward));
    // Silencing gameplay stops the actions only; the on-screen buttons still fly the camera.
    if (!Input::IsGameplaySilenced()) {
        const Vec2 fly = Actions::Find(Fly).Value();
        const auto pressed = [](const std::string& action) { return Actions::Find(action).Value().x > .5f; };
        sum += Vec3(fly.x, Held(pressed(Rise), pressed(Sink)), fly.y);
    }
    // Brought to length 1, a diagonal is no faster than a straight line: (1, 0, 1) becomes about
    // (0.71, 0, 0.71).
    return Direction(sum);
}

bool FlyCam::IsTurning() const {
    const bool fingerDown = std::ranges::any_of(Input::Fingers(), [](const Finger& finger) { return !finger.wentUp; });
    // A pad has no button to hold for turning: its stick turns whenever it is pushed.
    return Input::IsHeld(TurnButton) || fingerDown || Input::LastDevice() == DeviceKind::Gamepad;
}

bool FlyCam::IsBoosting() const {
    return shift || (!Input::IsGameplaySilenced() && (Input::IsHeld(Shift) || Input::IsHeld(padBoost)));
}

}  // namespace forecourt
