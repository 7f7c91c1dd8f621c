#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"

namespace forecourt {

class Body;

/// Lets gravity, forces and contacts move its node. The colliders at and below the node are its shape.
/// Moving the node, or one above it, teleports the body and leaves its velocity as it is.
///
/// One upright capsule with frozen rotation is a walker: it glides over seams in the ground, mounts kerbs without
/// being thrown into the air, and stands still on slopes.
class RigidBody final : public Behaviour {
public:
    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float Mass() const;
    RigidBody& SetMass(float kilograms);
    /// In metres from the node, along its axes. Until it is set, it is the middle of the colliders.
    Vec3 CentreOfMass() const;
    RigidBody& SetCentreOfMass(Vec3 centre);
    /// The rates at which velocity and spin die away, per second.
    RigidBody& SetDrag(float linear, float angular);
    /// Below this speed and spin, in metres and radians a second, it falls asleep soon. Something light that would
    /// rock for ever wants more: while any body is awake, the physics steps all of them.
    RigidBody& SetRestingSpeeds(float speed, float spin);
    RigidBody& SetGravity(bool on);
    /// Nothing turns it but turning its node.
    RigidBody& SetRotationFrozen(bool on);

    /// A kinematic body follows its node, pushes and carries others, and is moved by nothing. It never collides with a
    /// body above it in the tree. Switching either way leaves the body at rest.
    bool IsKinematic() const;
    RigidBody& SetKinematic(bool on);
    /// Whether the node glides from one fixed step to the next, a little behind the body. On at first.
    bool IsInterpolated() const;
    RigidBody& SetInterpolated(bool on);
    /// Where the last fixed step left it.
    Pose SimulatedPose() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    /// Forces and torques act throughout the next fixed step; impulses act at once. All are in world space.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 worldPoint);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
    /// A force away from `centre` that fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius);

    /// A body that has come to rest sleeps, and costs nothing until something disturbs it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    /// Told true when it falls asleep, or turns kinematic, and false when it wakes: what rests with it may rest.
    Event<bool> sleepChanged;

    /// For the rest of this folder.
    Body& Simulated() const { return *body; }

private:
    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

    std::unique_ptr<Body> body;
};

}  // namespace forecourt
