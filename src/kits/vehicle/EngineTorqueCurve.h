#pragma once

namespace forecourt {

/// An engine's pull over its speed: it rises from idle to its peak, falls off towards the limiter, and stops there.
struct EngineTorqueCurve {
    /// Revolutions a minute.
    float idleRPM = 1000, peakRPM = 5500, limitRPM = 7000;
    /// Newton metres at the peak.
    float peakTorque = 300;

    float Torque(float rpm) const;
};

}  // namespace forecourt
