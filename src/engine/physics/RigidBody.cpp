/*
 * Passes the calls of a scene's behaviour on to the Body that it owns. Settings are written
 * through Change, which marks the body for reshaping, and readings that depend on where nodes
 * stand go through Synced. Pushes first pass TakesPush: forces and torques then add up in the body
 * until a step uses them, while impulses change Bullet's velocities at once.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

/// Setting a velocity below this leaves a body asleep, so that one that is told to stand still every step can rest.
constexpr float leastWakingSpeed = 1e-3f;

// Moved nodes only mark their fixtures and bodies stale, so a reading without this could describe
// an earlier place.
Body& Synced(Body& body) {
    PerRun<PhysicsWorld>().Sync();
    return body;
}

// The mark comes before the caller writes through the reference, so whoever acts on it has to read
// the settings later.
Body::Settings& Change(Body& body) {
    body.MarkReshaped();
    return body.settings;
}

/// Wakes the body for a push, and says whether there is anything to push with and against.
bool TakesPush(Body& body, Vec3 push) {
    // The test is for exactly zero: a push of any other size wakes the body.
    if (body.IsKinematic() || push == Vec3()) return false;
    body.WakeUp();
    return true;
}

}  // namespace

RigidBody::RigidBody(float mass) : body(std::make_unique<Body>(PerRun<PhysicsWorld>(), this)) { SetMass(mass); }

RigidBody::~RigidBody() = default;

float RigidBody::Mass() const { return body->settings.mass; }

RigidBody& RigidBody::SetMass(float kilograms) {
    // The floor of one gram turns a mass of 0 or less into .001, which keeps the division by Mass
    // in AddImpulse finite.
    constexpr float leastMass = 1e-3f;
    Change(*body).mass = std::max(kilograms, leastMass);
    return *this;
}

Vec3 RigidBody::CentreOfMass() const { return body->settings.centreOfMass.value_or(Synced(*body).CentreOfMass()); }

RigidBody& RigidBody::SetCentreOfMass(Vec3 centre) {
    // An unset centre differs from every value, so setting the origin counts as a change the first
    // time.
    if (body->settings.centreOfMass != centre) Change(*body).centreOfMass = centre;
    return *this;
}

RigidBody& RigidBody::SetDrag(float linear, float angular) {
    if (linear != body->settings.linearDrag) Change(*body).linearDrag = linear;
    if (angular != body->settings.angularDrag) Change(*body).angularDrag = angular;
    return *this;
}

RigidBody& RigidBody::SetRestingSpeeds(float speed, float spin) {
    if (speed != body->settings.restingSpeed || spin != body->settings.restingSpin) {
        Change(*body).restingSpeed = speed;
        body->settings.restingSpin = spin;
    }
    return *this;
}

RigidBody& RigidBody::SetGravity(bool on) {
    Change(*body).hasGravity = on;
    return *this;
}

RigidBody& RigidBody::SetRotationFrozen(bool on) {
    Change(*body).isRotationFrozen = on;
    return *this;
}

bool RigidBody::IsKinematic() const { return body->IsKinematic(); }

RigidBody& RigidBody::SetKinematic(bool on) {
    body->SetKinematic(on);
    return *this;
}

bool RigidBody::IsInterpolated() const { return body->isInterpolated; }

RigidBody& RigidBody::SetInterpolated(bool on) {
    body->isInterpolated = on;
    return *this;
}

// Outside the simulation the node's own pose is the answer.
Pose RigidBody::SimulatedPose() const { return IsLive() ? Synced(*body).CurrentPose() : GetNode().GetPose(); }

Vec3 RigidBody::Velocity() const { return IsKinematic() ? Vec3() : FromBullet(body->native.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    // A slower velocity is still stored, but does not wake the body: .0005 m/s leaves a sleeper
    // asleep.
    if (glm::length(velocity) > leastWakingSpeed) body->WakeUp();
    body->native.setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return IsKinematic() ? Vec3() : FromBullet(body->native.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic() || body->settings.isRotationFrozen) return;
    if (glm::length(velocity) > leastWakingSpeed) body->WakeUp();
    body->native.setAngularVelocity(ToBullet(velocity));
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    // A spin of (0, 2, 0) with an arm of (3, 0, 0) adds (0, 0, -6) to the velocity.
    return Velocity() + glm::cross(AngularVelocity(), Synced(*body).ArmTo(worldPoint));
}

void RigidBody::AddForce(Vec3 force) {
    if (TakesPush(*body, force)) body->force += force;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint) {
    AddForce(force);
    // A force in line with the centre of mass gives a zero torque, which AddTorque ignores.
    AddTorque(glm::cross(Synced(*body).ArmTo(worldPoint), force));
}

void RigidBody::AddTorque(Vec3 torque) {
    if (TakesPush(*body, torque)) body->torque += torque;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (TakesPush(*body, impulse)) body->native.setLinearVelocity(ToBullet(Velocity() + impulse / Mass()));
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    // Bullet wants the point as an arm from the centre of mass, and changes velocity and spin
    // together.
    if (TakesPush(Synced(*body), impulse))
        body->native.applyImpulse(ToBullet(impulse), ToBullet(body->ArmTo(worldPoint)));
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius) {
    const Vec3 away = -Synced(*body).ArmTo(centre);
    // The force falls off evenly: 100 with a radius of 10 is 60 at a distance of 4.
    AddForce(Direction(away) * force * InverseLerp(radius, 0, glm::length(away)));
}

bool RigidBody::IsSleeping() const { return !Synced(*body).IsAwake(); }

void RigidBody::Sleep() { Synced(*body).Sleep(); }

void RigidBody::WakeUp() { body->WakeUp(); }

void RigidBody::OnEnable() {
    // The body joins before the colliders at and below the node are told to take stock again, so
    // that they find it in place.
    body->Join(GetNode());
    for (Collider* collider : GetNode().GetAllInChildren<Collider>()) collider->OnMoved();
}

void RigidBody::OnMoved() { body->MarkStale(); }

void RigidBody::OnDisable() { body->Leave(); }

}  // namespace forecourt
