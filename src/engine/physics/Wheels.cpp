#include "engine/physics/Wheels.h"

#include <algorithm>
#include <array>

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

/// A tyre asked beyond its grip while locked or spinning pulls with this share of it.
constexpr float slidingGrip = .7f;
/// The share of the sideways slide that the tyres on the ground take away in one substep, between them.
constexpr float sideCorrection = .8f;
/// Pressed in beyond its travel, the spring is this much stiffer, as a bump stop is.
constexpr float bumpStopFactor = 6;
/// Below this ground speed a braked wheel holds rather than slides.
constexpr float slidingSpeed = .3f;
/// How much faster than the ground a wheel driven beyond its grip turns, in metres a second at the tread.
constexpr float spinningSpeed = 4;

float Sign(float value) { return value > 0 ? 1.f : value < 0 ? -1.f : 0.f; }

struct GroundHit {
    Fixture* fixture = nullptr;
    Geometry::Hit hit;
};

GroundHit CastDown(const PhysicsWorld& world, Vec3 origin, Vec3 direction, float reach, const Node& car,
                   LayerMask layers) {
    GroundHit nearest;
    Cast cast{origin, direction, reach, 0};
    const auto reaches = [&](const Bounds& box) { return Cross(cast, box).has_value(); };
    world.solids.Visit(reaches, [&](Fixture& fixture) {
        const Node& node = fixture.GetNode();
        if (!(layers & MaskOf(node.Layer())) || node.IsWithin(car)) return;
        if (const auto hit = fixture.geometry->HitBy(cast, fixture.pose)) {
            cast.reach = hit->distance;
            nearest = {&fixture, *hit};
        }
    });
    return nearest;
}

/// How much an impulse along `axis` at `arm` from the centre of mass changes the speed of that point along it.
float Compliance(const btRigidBody& body, const btVector3& arm, const btVector3& axis) {
    const btVector3 turn = body.getInvInertiaTensorWorld() * arm.cross(axis);
    return body.getInvMass() + axis.dot(turn.cross(arm));
}

/// The ground's own body, when it has one that moves.
btRigidBody* MovingGround(const Fixture* fixture) {
    if (!fixture || !fixture->body) return nullptr;
    return &fixture->body->native;
}

}  // namespace

struct Wheels::Action final : btActionInterface {
    explicit Action(Wheels& owner) : owner(owner) {}
    void updateAction(btCollisionWorld*, btScalar seconds) override { owner.Act(seconds); }
    void debugDraw(btIDebugDraw*) override {}

    Wheels& owner;
};

Wheels::Wheels() : action(std::make_unique<Action>(*this)) {}

Wheels::~Wheels() { Register(false); }

int Wheels::Add(const Wheel& wheel) {
    if (Count() == mostWheels) {
        Log::Error("A body has no room for more than {} wheels", mostWheels);
        return Count() - 1;
    }
    wheels.push_back(wheel);
    // Springs are fixed within the body's solids, so that this is as high as it can stand over what carries it.
    float& hang = PerRun<PhysicsWorld>().wheelHang;
    hang = std::max(hang, wheel.restLength + wheel.radius);
    Reading reading;
    reading.suspensionLength = wheel.restLength;
    readings.push_back(reading);
    return Count() - 1;
}

bool Wheels::AnyContact() const { return std::ranges::any_of(readings, &Reading::contact); }

Pose Wheels::LocalPose(int index) const {
    const Wheel& wheel = wheels.at(index);
    const Reading& reading = readings.at(index);
    return {wheel.connection + axis::down * reading.suspensionLength,
            AngleAxis(wheel.steering, axis::up) * AngleAxis(reading.spinAngle, axis::right)};
}

Pose Wheels::WorldPose(int index) const {
    const Pose local = LocalPose(index);
    const Node& node = GetNode();
    return {node.ToWorld(local.position), node.Rotation() * local.rotation};
}

void Wheels::OnEnable() {
    body = GetNode().Get<RigidBody>();
    Register(true);
    // Asleep, the body goes nowhere, and the wheels can let it be without being asked each step.
    if (body) Listen(body->sleepChanged, [this](bool asleep) { Register(!asleep); });
}

void Wheels::OnDisable() { Register(false); }

void Wheels::OnFixedStep() {
    if (!body) return;
    // Driving or steering differently wakes a body that sleeps; the solver would not.
    float demand = 0;
    for (const Wheel& wheel : wheels) demand += std::abs(wheel.engineForce) + std::abs(wheel.steering) * 1e-3f;
    if (demand != lastDemand && demand > 0) body->WakeUp();
    lastDemand = demand;
    Register(!body->IsSleeping());
}

void Wheels::Register(bool on) {
    if (on == isRegistered) return;
    isRegistered = on;
    auto* world = FindPerRun<PhysicsWorld>();
    if (!world) return;
    if (on)
        world->solver.AddAction(*action);
    else
        world->solver.RemoveAction(*action);
}

void Wheels::Act(float seconds) {
    if (!body || !body->IsLive()) return;
    Body& simulated = body->Simulated();
    if (!simulated.IsAwake() || simulated.IsKinematic()) return;
    btRigidBody& chassis = simulated.native;
    const PhysicsWorld& world = PerRun<PhysicsWorld>();

    const btTransform& frame = chassis.getCenterOfMassTransform();
    const Quat rotation = FromBullet(frame.getRotation());
    const Vec3 centre = FromBullet(frame.getOrigin());
    const Vec3 origin = centre - rotation * simulated.CentreOfMass();
    const Vec3 up = rotation * axis::up;
    const float mass = body->Mass();

    struct Contact {
        btVector3 arm, forward, side;
        btRigidBody* ground = nullptr;
        float forwardPull = 0, sidePull = 0;
    };
    std::array<Contact, mostWheels> contacts;
    int onGround = 0;

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const Wheel& wheel = wheels[i];
        Reading& reading = readings[i];
        const Vec3 top = origin + rotation * wheel.connection;
        const GroundHit found = CastDown(world, top, -up, wheel.restLength + wheel.radius, GetNode(), groundLayers);
        reading.contact = found.fixture != nullptr;
        reading.ground = found.fixture ? Ref<Collider>(found.fixture->collider) : Ref<Collider>();
        reading.load = 0;
        reading.slip = 0;
        reading.isLocked = reading.isSpinning = false;
        if (!reading.contact) {
            reading.suspensionLength = wheel.restLength;
            reading.forwardSpeed = reading.sideSpeed = 0;
            continue;
        }
        ++onGround;
        reading.contactPoint = found.hit.point;
        reading.contactNormal = found.hit.normal;
        const float shortest = wheel.restLength - wheel.travel;
        const float length = found.hit.distance - wheel.radius;
        reading.suspensionLength = std::max(length, shortest);

        const btVector3 normal = ToBullet(found.hit.normal);
        const btVector3 arm = ToBullet(found.hit.point - centre);
        btVector3 velocity = chassis.getVelocityInLocalPoint(arm);
        Contact& contact = contacts[i];
        contact.arm = arm;
        contact.ground = MovingGround(found.fixture);
        if (contact.ground)
            velocity -= contact.ground->getVelocityInLocalPoint(ToBullet(found.hit.point) -
                                                                contact.ground->getCenterOfMassPosition());

        // The spring pushes along the ground's normal; a steep normal would make it push without end.
        const float facing = std::max(glm::dot(found.hit.normal, up), .1f);
        const float squeeze = wheel.restLength - length;
        const float bump = std::max(shortest - length, 0.f) * bumpStopFactor;
        const float closing = velocity.dot(normal) / facing;
        const float damping = closing < 0 ? wheel.compressionDamping : wheel.reboundDamping;
        const float force = (wheel.stiffness * (squeeze + bump) / facing - damping * closing) * mass;
        reading.load = std::clamp(force, 0.f, wheel.maxForce);
        const btVector3 push = normal * reading.load * seconds;
        chassis.applyImpulse(push, arm);
        if (contact.ground)
            contact.ground->applyImpulse(-push, ToBullet(found.hit.point) - contact.ground->getCenterOfMassPosition());

        const Vec3 heading = rotation * (AngleAxis(wheel.steering, axis::up) * axis::forward);
        const Vec3 forward = Direction(heading - found.hit.normal * glm::dot(heading, found.hit.normal));
        contact.forward = ToBullet(forward);
        contact.side = ToBullet(glm::cross(found.hit.normal, forward));
    }

    // Every wheel's pull is worked out from the same velocities before any is applied, so that none goes first.
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const Wheel& wheel = wheels[i];
        Reading& reading = readings[i];
        if (!reading.contact) {
            // In the air a driven wheel spins up and a braked one stops.
            const float spinUp = wheel.engineForce == 0 ? -reading.spinRate * .5f : Sign(wheel.engineForce) * 30;
            reading.spinRate = wheel.brake > 0 ? 0 : reading.spinRate + spinUp * seconds;
            reading.spinAngle = std::fmod(reading.spinAngle + glm::degrees(reading.spinRate * seconds), 360.f);
            continue;
        }
        Contact& contact = contacts[i];
        btVector3 velocity = chassis.getVelocityInLocalPoint(contact.arm);
        if (contact.ground)
            velocity -= contact.ground->getVelocityInLocalPoint(chassis.getCenterOfMassPosition() + contact.arm -
                                                                contact.ground->getCenterOfMassPosition());
        const float forwardSpeed = velocity.dot(contact.forward), sideSpeed = velocity.dot(contact.side);
        reading.forwardSpeed = forwardSpeed;
        reading.sideSpeed = sideSpeed;

        const float share = 1.f / static_cast<float>(onGround);
        const float sideward = -sideSpeed / Compliance(chassis, contact.arm, contact.side) * sideCorrection * share;
        const float drive = wheel.engineForce * seconds;
        const float brakeMost = wheel.brake * seconds;
        const float braking = std::clamp(-forwardSpeed / Compliance(chassis, contact.arm, contact.forward) * share,
                                         -brakeMost, brakeMost);
        const float grip = reading.load * wheel.frictionSlip * seconds;
        float forwardward = drive + braking;
        // What stops the sideways slide in one substep may be far beyond the grip; a tyre that slides pulls with its
        // grip, and shares it with the brake or the engine.
        float across = std::clamp(sideward, -grip, grip);
        const float asked = std::hypot(forwardward, across);
        if (asked > grip || std::abs(sideward) > grip) {
            reading.slip = 1 - grip / std::max(std::hypot(forwardward, sideward), grip);
            reading.isLocked = brakeMost - std::abs(drive) > grip && std::abs(forwardSpeed) > slidingSpeed;
            reading.isSpinning = std::abs(drive) > grip;
            if (reading.isLocked) {
                // A sliding tyre pulls against the way it slides, and steers no more.
                const float speed = std::hypot(forwardSpeed, sideSpeed);
                forwardward = -forwardSpeed / speed * grip * slidingGrip;
                across = -sideSpeed / speed * grip * slidingGrip;
            } else if (asked > grip) {
                const float scale = grip / asked * (reading.isSpinning ? slidingGrip : 1);
                forwardward *= scale;
                across *= scale;
            }
        }

        contact.forwardPull = forwardward;
        contact.sidePull = across;

        const float rolling = forwardSpeed / wheel.radius;
        if (reading.isLocked)
            reading.spinRate = 0;
        else if (reading.isSpinning)
            reading.spinRate = rolling + Sign(wheel.engineForce) * spinningSpeed / wheel.radius;
        else
            reading.spinRate = rolling;
        reading.spinAngle = std::fmod(reading.spinAngle + glm::degrees(reading.spinRate * seconds), 360.f);
    }

    const btVector3 bodyUp = ToBullet(up);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (!readings[i].contact) continue;
        const Contact& contact = contacts[i];
        // The sideways pull acts nearer the centre of mass, so that it tips the body less.
        btVector3 sideArm = contact.arm;
        sideArm -= bodyUp * (bodyUp.dot(sideArm) * (1 - wheels[i].rollInfluence));
        const btVector3 forwardPull = contact.forward * contact.forwardPull, sidePull = contact.side * contact.sidePull;
        chassis.applyImpulse(forwardPull, contact.arm);
        chassis.applyImpulse(sidePull, sideArm);
        if (contact.ground) {
            const btVector3 at =
                chassis.getCenterOfMassPosition() + contact.arm - contact.ground->getCenterOfMassPosition();
            contact.ground->applyImpulse(-(forwardPull + sidePull), at);
        }
    }
}

}  // namespace forecourt
