#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class RigidBody;

/// A show platform for a car that is given away: it turns about its upright axis while a car stands on it, carrying
/// the car that stands on it as its child and, through its kinematic body, one that only rests on it. Its trigger
/// volume notices cars by the volume every car carries.
class DailyCarPlateform final : public Behaviour {
public:
    bool isRotate = false;
    /// Degrees a second.
    float rotateSpeed = 20;
    /// The turn a second, taken from `rotateSpeed` when the platform starts.
    Vec3 m_EulerAngleVelocity{};
    Ref<RigidBody> rb;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Cars inside the volume; each counts once, by its own volume.
    int cars = 0;
};

}  // namespace forecourt
