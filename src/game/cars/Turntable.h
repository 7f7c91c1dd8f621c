#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class RigidBody;

/// A stage that turns about its upright axis while a car stands in its trigger volume, and stops when the car has
/// gone. Its body is kept kinematic, so that it carries what rests on it. What counts as a car is the kind's own.
class Turntable : public Behaviour {
public:
    bool isRotate = false;
    /// Degrees a second.
    float rotateSpeed = 12;
    Ref<RigidBody> rb;

protected:
    /// Whether that collider is one of a car's that this turntable counts.
    virtual bool IsCar(const Collider& other) const = 0;

private:
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The colliders of cars inside the volume.
    int cars = 0;
};

}  // namespace forecourt
