#pragma once

#include <array>

#include "engine/physics/Wheels.h"

namespace forecourt {

/// Anti-lock brakes, traction control and stability control. Each trims what the driver asks of the wheels, from
/// what the wheels felt in the last step.
class DrivingAids {
public:
    /// The brake that keeps the wheel just short of locking.
    static float AntiLock(float brake, const Wheels::Reading& reading, float grip);
    /// The drive that keeps the wheel just short of spinning.
    static float TractionControl(float drive, const Wheels::Reading& reading, float grip);

    struct Correction {
        /// Extra brake for each wheel, front left, front right, rear left, rear right, in newtons.
        std::array<float, 4> brakes{};
        /// How much of the throttle is let through.
        float throttle = 1;
    };
    /// Brakes single wheels when the car turns faster than the steering asks (its tail slides out) or slower (its
    /// nose ploughs on). Yaw rates in radians a second, positive to the right.
    static Correction Stability(float yawRate, float wantedYawRate, float weight);
};

}  // namespace forecourt
