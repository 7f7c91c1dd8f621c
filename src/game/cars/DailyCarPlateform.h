#pragma once

#include "engine/math/Math.h"
#include "game/cars/Turntable.h"

namespace forecourt {

/// A show platform for a car that is given away: it turns while a car stands on it, carrying the car that stands on
/// it as its child and, through its kinematic body, one that only rests on it. It notices cars by the volume every car
/// carries, so that each counts once.
class DailyCarPlateform final : public Turntable {
public:
    DailyCarPlateform() { rotateSpeed = 20; }

    /// The turn a second, taken from `rotateSpeed` when the platform starts.
    Vec3 m_EulerAngleVelocity{};

private:
    void OnFirstFrame() override { m_EulerAngleVelocity = {0, rotateSpeed, 0}; }
    bool IsCar(const Collider& other) const override;
};

}  // namespace forecourt
