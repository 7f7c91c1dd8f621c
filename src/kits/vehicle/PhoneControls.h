#pragma once

#include "engine/math/Math.h"

namespace forecourt {

/// How a vehicle is driven on a phone: the style of on-screen controls, and what each feeds the vehicle's input slots.
/// One for the run: `PerRun<PhoneControls>()`.
struct PhoneControls {
    /// In this order, which stored choices keep.
    enum class Mode { TouchScreen, Tilt, SteeringWheel, Joystick };

    /// What the player's thumbs and the phone are doing now.
    struct Reading {
        bool left = false, right = false, gas = false, brake = false;
        /// The on-screen wheel's turn, from -1 (full left) to 1.
        float wheel = 0;
        /// The on-screen stick, right and up being positive.
        Vec2 stick;
        /// Where gravity pulls, as the accelerometer reports it.
        Vec3 gravity;
    };

    /// The vehicle's input slots: pedals from 0 to 1, steering from -1 to 1.
    struct Slots {
        float gas = 0, brake = 0, steering = 0;
    };

    /// The phone leant this far, in degrees, steers to full lock.
    static constexpr float fullTiltDegrees = 35;
    /// A phone held nearly level steers straight on.
    static constexpr float restDegrees = 3;

    Mode mode = Mode::TouchScreen;
    /// Whether the accelerometer steers.
    bool useAccelerometer = false;

    /// Sets the mode by its index, and ignores one out of range.
    void SetMode(int index);
    Slots Feed(const Reading& reading) const;
    /// The steering of a phone held in landscape and leant like a wheel.
    static float TiltSteering(Vec3 gravity);
};

}  // namespace forecourt
