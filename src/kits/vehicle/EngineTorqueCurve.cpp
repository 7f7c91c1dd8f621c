/*
 * Gives full-throttle torque as a quarter sine from 55% of the peak at idle up to the peak, then a
 * parabola down towards 75% at the limiter.
 */
#include "kits/vehicle/EngineTorqueCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forecourt {
namespace {

/// Shares of the peak at idle and at the limiter.
constexpr float atIdle = .55f, atLimit = .75f;

}  // namespace

float EngineTorqueCurve::Torque(float rpm) const {
    if (rpm >= limitRPM) return 0;
    if (rpm <= peakRPM) {
        const float share = std::clamp((rpm - idleRPM) / std::max(peakRPM - idleRPM, 1.f), 0.f, 1.f);
        return peakTorque * (atIdle + (1 - atIdle) * std::sin(share * std::numbers::pi_v<float> / 2));
    }
    // At 6250 with the defaults the share is .5, giving 300 * .9375, about 281.
    const float share = (rpm - peakRPM) / std::max(limitRPM - peakRPM, 1.f);
    return peakTorque * (1 - (1 - atLimit) * share * share);
}

}  // namespace forecourt
