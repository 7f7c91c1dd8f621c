#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A camera that flies freely inside a box of its parent's space: it speeds up along its actions or the on-screen
/// direction buttons held, slows down on each axis let go, and turns while the pointer is held down.
/// Speeds are in metres per fixed step, in the camera's own frame.
class FlyCam final : public Behaviour {
public:
    float AccelerationMod = .02f;
    /// Degrees for each unit of the look axes.
    float XAxisSensitivity = 10, YAxisSensitivity = 10;
    float DecelerationMod = .01f;
    /// The pitch limit, up and down.
    float MaxXAngle = 60;
    float MaximumMovementSpeed = 1;
    /// The cap while boosting; twice the other from the start.
    float maximumMovementSpeedShift = 2;
    /// The least and most of the local position on each axis.
    Vec2 clampValueX{-1e4f, 1e4f}, clampValueY{-1e4f, 1e4f}, clampValueZ{-1e4f, 1e4f};

    /// The actions it flies by, as "Map/Action": a stick-like one across and along, and a button each to climb and
    /// sink. Rebinding them moves it by the new controls.
    std::string Fly = "OfficeEdit/Fly", Rise = "OfficeEdit/Rise", Sink = "OfficeEdit/Sink";
    std::string Shift = "<Keyboard>/leftShift";
    /// The mouse button held to turn it. A finger on the screen turns it too, and a pad's stick whenever it is pushed.
    std::string TurnButton = "<Mouse>/leftButton";

    /// Held on-screen buttons.
    bool forward = false, backward = false, up = false, down = false, left = false, right = false, shift = false;

    void SetForwardBool(bool held) { forward = held; }
    void SetBackwardBool(bool held) { backward = held; }
    void SetUpBool(bool held) { up = held; }
    void SetDownBool(bool held) { down = held; }
    void SetLeftBool(bool held) { left = held; }
    void SetRightBool(bool held) { right = held; }
    void SetShiftBool(bool held) { shift = held; }

    Vec3 MoveSpeed() const { return _moveSpeed; }
    /// Degrees upwards.
    float Pitch() const { return _rotationX; }
    /// Tilts it to that many degrees upwards, within its limit, keeping its heading.
    void SetPitch(float degreesUp);

    void OnFirstFrame() override;

private:
    void OnFixedStep() override;
    void Turn();
    /// Along the camera's own axes, of length 0 or 1.
    Vec3 InputDirection() const;
    bool IsTurning() const;
    bool IsBoosting() const;

    Vec3 _moveSpeed;
    float _rotationX = 0;
};

}  // namespace forecourt
