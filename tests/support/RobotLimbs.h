#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Math.h"

namespace forecourt {

class Robot;

/// How the robot's body works one kind of device: the keyboard and mouse, the on-screen controls, or a pad. The
/// robot has one of each and uses the one of its `hand`, so that a playthrough by touch or by pad touches no other
/// device. Each may remember what it holds down.
class Limbs {
public:
    virtual ~Limbs() = default;

    /// Holds walking forward, stepping aside to the right and running, or lets go of each, for the frames to come.
    virtual void Stride(Robot& robot, bool forward, bool aside, bool run) = 0;
    /// Turns the eyes within this frame, in degrees: right and down are positive.
    virtual void Turn(Robot& robot, Vec2 degrees) = 0;
    /// Works an action of the map that listens once, such as "Player/Interact" or "Car/ExitCar".
    virtual void Trigger(Robot& robot, std::string_view action) = 0;
    /// Holds the pedals, from 0 to 1, and the steering, from -1 (full left) to 1, for the frames to come.
    virtual void Steer(Robot& robot, float throttle, float brake, float steering) = 0;
    /// Steps back out of whatever is in front, as Escape does.
    virtual void Back(Robot& robot) = 0;
};

std::unique_ptr<Limbs> KeysAndMouse();
std::unique_ptr<Limbs> OnScreenControls();
std::unique_ptr<Limbs> Pad();

}  // namespace forecourt
