#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace forecourt {

class Collider;
class RigidBody;

/// Ray-cast wheels under the `RigidBody` of its node: each wheel is a spring and a damper along the body's down axis,
/// with a tyre that grips up to its friction and then slides. Nothing of the wheel is solid; the body's colliders are.
///
///     Wheels& wheels = car.Add<Wheels>();
///     const int frontLeft = wheels.Add({.connection = {-.8f, .3f, 1.3f}});
///     wheels[frontLeft].engineForce = 2000;
///
/// The wheels act in every substep of the body. While the body sleeps they cost nothing, and switching them off takes
/// them out of the world. Driving or steering a wheel wakes the body.
class Wheels final : public Behaviour {
public:
    struct Wheel {
        /// Where the spring is fixed, in the body's node. The hub hangs below it by the spring's length.
        Vec3 connection;
        float radius = .33f;
        /// The spring's length without load, in metres. The wheel hangs no lower than this.
        float restLength = .3f;
        /// How far the spring may be pressed in from its rest length.
        float travel = .2f;
        /// Newtons a metre for each kilogram of the body.
        float stiffness = 40;
        /// Newton seconds a metre for each kilogram of the body, pressing in and springing back.
        float compressionDamping = 3, reboundDamping = 4.4f;
        /// The most that the spring pushes, in newtons.
        float maxForce = 40000;
        /// The tyre's friction: the most it pulls for each newton of load.
        float frictionSlip = 1.2f;
        /// The share of the tyre's sideways pull that tips the body over; less keeps it flatter in corners.
        float rollInfluence = .1f;

        // Set before each step

        /// Newtons at the ground, forwards along the wheel.
        float engineForce = 0;
        /// The most newtons that the brake holds against the wheel's rolling.
        float brake = 0;
        /// Degrees about the body's up axis; positive turns right.
        float steering = 0;
    };

    /// What a wheel found in the last step.
    struct Reading {
        bool contact = false;
        Vec3 contactPoint, contactNormal{0, 1, 0};
        Ref<Collider> ground;
        /// Between the connection and the hub, in metres.
        float suspensionLength = 0;
        /// The spring's push, in newtons.
        float load = 0;
        /// Degrees the wheel has turned about its axle, and radians a second it turns, forwards positive.
        float spinAngle = 0, spinRate = 0;
        /// The ground's speed under the tyre along the wheel and across it, in metres a second.
        float forwardSpeed = 0, sideSpeed = 0;
        /// 0 while the tyre holds; towards 1 the more it is asked beyond its grip.
        float slip = 0;
        /// Braked beyond its grip, it slides without turning; driven beyond, it spins.
        bool isLocked = false, isSpinning = false;
    };

    Wheels();
    ~Wheels() override;

    /// The wheels' rays do not see other layers.
    LayerMask groundLayers = allLayers;

    static constexpr int mostWheels = 16;

    /// Returns the wheel's index.
    int Add(const Wheel& wheel);
    int Count() const { return static_cast<int>(wheels.size()); }
    Wheel& operator[](int index) { return wheels.at(index); }
    const Wheel& operator[](int index) const { return wheels.at(index); }
    const Reading& Read(int index) const { return readings.at(index); }
    /// Whether any wheel stands on something.
    bool AnyContact() const;

    /// The hub in the body's node, moved by the spring, steered and turned about its axle.
    Pose LocalPose(int index) const;
    Pose WorldPose(int index) const;

private:
    struct Action;

    void OnEnable() override;
    void OnFixedStep() override;
    void OnDisable() override;
    /// One substep of the body.
    void Act(float seconds);
    void Register(bool on);

    std::vector<Wheel> wheels;
    std::vector<Reading> readings;
    std::unique_ptr<Action> action;
    Ref<RigidBody> body;
    /// What was last asked of the wheels, to wake the body when it changes.
    float lastDemand = 0;
    bool isRegistered = false;
};

}  // namespace forecourt
