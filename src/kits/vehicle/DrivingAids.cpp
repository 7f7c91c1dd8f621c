#include "kits/vehicle/DrivingAids.h"

#include <algorithm>
#include <cmath>

namespace forecourt {
namespace {

/// How close to the tyre's grip the aids let a wheel go.
constexpr float margin = .92f;
/// Below this the brake holds the car whatever the aids say, in metres a second.
constexpr float holdingSpeed = 1;
/// Yaw rates further apart than this call for stability control, in radians a second.
constexpr float yawTolerance = .12f;

}  // namespace

float DrivingAids::AntiLock(float brake, const Wheels::Reading& reading, float grip) {
    if (!reading.contact || std::abs(reading.forwardSpeed) < holdingSpeed) return brake;
    return std::min(brake, reading.load * grip * margin);
}

float DrivingAids::TractionControl(float drive, const Wheels::Reading& reading, float grip) {
    if (!reading.contact) return 0;
    const float most = reading.load * grip * margin;
    return std::clamp(drive, -most, most);
}

DrivingAids::Correction DrivingAids::Stability(float yawRate, float wantedYawRate, float weight) {
    Correction correction;
    const float error = yawRate - wantedYawRate;
    if (std::abs(error) < yawTolerance) return correction;
    const float brake = std::min((std::abs(error) - yawTolerance) * 3, 1.f) * weight * 2;
    const bool turnsRight = (std::abs(yawRate) > std::abs(wantedYawRate) ? yawRate : wantedYawRate) > 0;
    if (std::abs(yawRate) > std::abs(wantedYawRate) || yawRate * wantedYawRate < 0) {
        // Turning too much: the outer front wheel pulls the nose back.
        correction.brakes[turnsRight ? 0 : 1] = brake;
        correction.throttle = .1f;
    } else {
        // Turning too little: the inner rear wheel pulls the car round.
        correction.brakes[turnsRight ? 3 : 2] = brake;
        correction.throttle = .6f;
    }
    return correction;
}

}  // namespace forecourt
