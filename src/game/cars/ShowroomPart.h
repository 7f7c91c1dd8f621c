#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class RigidBody;

/// A turntable that turns the car standing on it, and stops when the car has gone. Its body is kinematic, so it
/// carries what rests on it; its trigger volume notices cars.
class ShowroomPart final : public Behaviour {
public:
    bool isRotate = false;
    /// Degrees a second.
    float rotateSpeed = 12;
    Ref<RigidBody> rb;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// A car touches the volume with several colliders at once.
    int carColliders = 0;
};

}  // namespace forecourt
