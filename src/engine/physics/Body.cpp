/*
 * Keeps a Bullet body and a scene node in step. Changes to the node, the fixtures or the settings
 * mark the body stale, and `Sync` hands them to Bullet; a fixed step then runs from `BeginStep`
 * through the substeps to `EndStep`, and `Show` puts the node between the last two poses. For a
 * kinematic body the node leads instead, and its speed comes from how far the node has moved.
 * `written` and `seen` tell the body's own writes from moves made by others.
 */
#include "engine/physics/Body.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

/// A node that has moved or turned by less than these has only been re-parented.
constexpr float leastTeleport = 1e-3f, leastTurn = 1e-6f;
/// A kinematic body that moves further in one step has jumped, and gives no speed to what it touches.
constexpr float longestPush = .3f, widestPushRadians = .3f;

bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

Pose Between(const Pose& from, const Pose& to, float share) {
    // Given back untouched, so a body at rest yields the very same pose and `Show` has nothing to
    // write.
    if (share >= 1 || from == to) return to;
    return {Lerp(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share)};
}

/// The axis of the shorter turn from one rotation to another, as long as the angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * glm::conjugate(from);
    // The vector part is as long as the sine of half the angle. A quaternion and its negative are
    // one rotation; the one with `w` above 0 is the shorter turn.
    const Vec3 about = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.f : 1.f);
    const float sine = glm::length(about);
    // A quarter turn has a sine of .707, and 2 * asin(.707) is 1.571. Rounding may put the sine
    // just above 1, where asin has no value.
    return sine == 0 ? Vec3() : about * (2 * std::asin(std::min(sine, 1.f)) / sine);
}

}  // namespace

Body::Body(PhysicsWorld& world, RigidBody* owner) : owner(owner), world(world) {
    native.setUserPointer(this);
    native.setCollisionShape(&compound);
    // `Reshape` sets the gravity of each body; without the flag Bullet would put the world's in
    // its place when the body is added.
    native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    native.setSleepingThresholds(settings.restingSpeed, settings.restingSpin);
}

void Body::Join(Node& newNode) {
    node = &newNode;
    previous = current = written = seen = node->GetPose();
    if (owner) world.bodies[node] = this;
    MarkReshaped();
    WakeUp();
}

void Body::Leave() {
    if (owner) {
        for (Fixture* fixture : std::vector(fixtures)) {
            fixture->Detach();
            fixture->MarkReshaped();
        }
        world.bodies.erase(node);
    }
    world.solver.Dismiss(*this);
    // After the fixtures, whose detaching can mark the body stale. `Sync` must not meet it without
    // a node.
    if (std::exchange(isStale, false)) std::erase(world.staleBodies, this);
    node = nullptr;
    Halt();
}

void Body::Attach(Fixture& fixture) {
    fixtures.push_back(&fixture);
    if (fixture.isTrigger) return;
    compound.addChildShape(btTransform::getIdentity(), &fixture.geometry->Native());
    MarkReshaped();
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures, &fixture);
    if (fixture.isTrigger) return;
    compound.removeChildShape(&fixture.geometry->Native());
    MarkReshaped();
    WakeUp();
}

Fixture* Body::FindFixture(int serial) const {
    const auto found = std::ranges::find(fixtures, serial, &Fixture::serial);
    return found == fixtures.end() ? nullptr : *found;
}

void Body::MarkStale() {
    // A body that writes to its own node has not been moved by others, and one already listed is
    // not listed twice.
    if (node && !isWriting && !std::exchange(isStale, true)) world.staleBodies.push_back(this);
}

void Body::MarkReshaped() {
    isReshaped = true;
    MarkStale();
}

void Body::Sync() {
    isStale = false;
    // Before following the node, which places the solids by the centre of mass found here.
    if (std::exchange(isReshaped, false)) Reshape();
    FollowNode();
}

void Body::FollowNode() {
    const Pose before = std::exchange(seen, node->GetPose());
    if (isKinematic) {
        // Stepped from where it was, it has a speed to give to what it carries, wheels included, that touch it.
        if (!(seen == before)) world.solver.Summon(*this);
        // `previous` stays behind until `BeginKinematicStep` has made a speed of the difference.
        current = seen;
        return;
    }
    // Each is taken by itself, so that turning a walker's node leaves its position gliding.
    const bool hasMoved = glm::distance(seen.position, written.position) > leastTeleport;
    // Measured from what the node last held, since a body with frozen rotation does not write its
    // own to the node.
    const bool hasTurned = glm::length(TurnBetween(before.rotation, seen.rotation)) > leastTurn;
    if (!hasMoved && !hasTurned) return;
    if (hasMoved || !isWalker) {
        WakeUp();
        // Still the bounds of the old place, where things may have rested on it.
        world.WakeAround(SolidBounds());
    }
    if (hasMoved) previous.position = current.position = written.position = seen.position;
    if (hasTurned) previous.rotation = current.rotation = written.rotation = seen.rotation;
    PlaceNative(current);
}

void Body::Reshape() {
    const auto solidAt = [&](int child) -> const Fixture& {
        return *static_cast<const Fixture*>(compound.getChildShape(child)->getUserPointer());
    };
    const int solids = compound.getNumChildShapes();
    Bounds extent;
    for (int child = 0; child < solids; ++child)
        extent.Include(solidAt(child).geometry->BoundsAt(solidAt(child).poseInBody));
    if (extent.IsEmpty()) extent = Bounds::Around({}, Vec3(1));

    centreOfMass = settings.centreOfMass.value_or(extent.Centre());
    for (int child = 0; child < solids; ++child) {
        const Pose& pose = solidAt(child).poseInBody;
        // Bullet turns a body round its origin, so the solids are shifted to put the centre of
        // mass there. The bounds are worked out once, after the loop.
        compound.updateChildTransform(child, ToBullet(Pose{pose.position - centreOfMass, pose.rotation}), false);
    }
    compound.recalculateLocalAabb();

    // It must never get half-way into a wall, nor so deep into a low barrier that the way out is over the top.
    constexpr float shareOfSize = .4f, shortestStride = .04f, longestStride = .3f;
    // A side of 1 m gives .4, cut to .3; a plank .05 m thick gives .02, raised to .04.
    stride = glm::clamp(extent.Size() * shareOfSize, shortestStride, longestStride);
    isWalker = settings.isRotationFrozen && solids == 1 &&
               std::holds_alternative<CapsuleShape>(solidAt(0).geometry->GetShape());

    // It turns like the solid box round it.
    const float mass = isKinematic ? 0 : settings.mass;
    const Vec3 squares = extent.Size() * extent.Size();
    // About each axis the other two sides count: 12 kg of 1 by 2 by 3 m give 13, 10 and 5.
    const Vec3 inertia = mass / 12 * (Vec3(squares.x + squares.y + squares.z) - squares);
    native.setMassProps(mass, ToBullet(settings.isRotationFrozen ? Vec3() : inertia));
    if (settings.isRotationFrozen) native.setAngularVelocity({0, 0, 0});
    native.setGravity(ToBullet(settings.hasGravity ? Physics::gravity : Vec3()));
    // Bullet wants the share of speed lost in a second, so a drag of .05 becomes about .049.
    native.setDamping(1 - std::exp(-settings.linearDrag), 1 - std::exp(-settings.angularDrag));
    native.setSleepingThresholds(settings.restingSpeed, settings.restingSpin);
    PlaceNative(current);
    WakeUp();
    if (owner && !isKinematic) world.WakeAround(SolidBounds());
}

// Bullet keeps the centre of mass where the node keeps its origin: with a centre .5 m up, an
// upright node at height 2 is placed at 2.5.
void Body::PlaceNative(const Pose& pose) {
    native.setCenterOfMassTransform(ToBullet(Pose{pose.position + pose.rotation * centreOfMass, pose.rotation}));
}

void Body::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) == on) return;
    world.solver.Dismiss(*this);
    Halt();
    if (node) previous = current = written = seen = node->GetPose();
    MarkReshaped();
    WakeUp();
    // `WakeUp` passes over a kinematic body, whose owner may still have to hear that it counts as
    // asleep.
    TellSleep();
}

void Body::WakeUp() {
    if (!node || isKinematic) return;
    world.solver.Summon(*this);
    native.forceActivationState(ACTIVE_TAG);
    native.setDeactivationTime(0);
    TellSleep();
}

void Body::Sleep() {
    Halt();
    native.forceActivationState(ISLAND_SLEEPING);
    TellSleep();
}

void Body::TellSleep() {
    const bool asleep = !IsAwake();
    if (std::exchange(toldAsleep, asleep) != asleep && owner) owner->sleepChanged(asleep);
}

void Body::Halt() {
    native.setLinearVelocity({0, 0, 0});
    native.setAngularVelocity({0, 0, 0});
    force = torque = {};
}

Vec3 Body::ArmTo(Vec3 point) const { return point - FromBullet(native.getCenterOfMassPosition()); }

Bounds Body::SolidBounds() const {
    btVector3 min, max;
    native.getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Body::BeginStep() {
    wasAwake = IsAwake();
    if (isKinematic) {
        BeginKinematicStep();
    } else {
        previous = current;
        // Given as one impulse and then forgotten, so it acts for one step, however many substeps
        // that has.
        native.applyCentralImpulse(ToBullet(std::exchange(force, {}) * Time::fixedStep));
        native.applyTorqueImpulse(ToBullet(std::exchange(torque, {}) * Time::fixedStep));
    }
    linearBefore = FromBullet(native.getLinearVelocity());
    angularBefore = FromBullet(native.getAngularVelocity());
}

void Body::BeginKinematicStep() {
    // The path of the centre of mass, which a turn can move even when the node's position stays.
    Vec3 move =
        current.position - previous.position + current.rotation * centreOfMass - previous.rotation * centreOfMass;
    Vec3 turn = TurnBetween(previous.rotation, current.rotation);
    if (previous == current || glm::length(move) > longestPush || glm::length(turn) > widestPushRadians) {
        previous = current;
        move = turn = {};
    }
    native.setLinearVelocity(ToBullet(move / Time::fixedStep));
    native.setAngularVelocity(ToBullet(turn / Time::fixedStep));
    native.forceActivationState(previous == current ? ISLAND_SLEEPING : ACTIVE_TAG);
}

Bounds Body::Reach() const {
    // Room for being pushed, turned or pulled down during the step.
    constexpr float slack = .3f;
    const Bounds now = SolidBounds();
    const Vec3 move = linearBefore * Time::fixedStep;
    return {glm::min(now.min, now.min + move) - slack, glm::max(now.max, now.max + move) + slack};
}

int Body::SubstepsNeeded() const {
    constexpr float mostSubsteps = 48;
    // In the body's own axes, as the stride is: .9 m along an axis with a stride of .3 takes 3
    // substeps.
    const Vec3 strides = glm::abs(glm::conjugate(current.rotation) * linearBefore) * Time::fixedStep / stride;
    // Capped before the cast, so that a huge speed cannot overflow it.
    return static_cast<int>(std::ceil(std::min(mostSubsteps, std::max({strides.x, strides.y, strides.z}))));
}

void Body::BeginSubstep(float shareDone) {
    if (isKinematic) PlaceNative(Between(previous, current, shareDone));
}

void Body::EndStep() {
    if (isKinematic) previous = current;
    TellSleep();
    // A kinematic body leaves here too, as it never counts as awake. One that fell asleep in this
    // step still takes its last pose.
    if (!wasAwake && !IsAwake()) return;
    if (!settings.isRotationFrozen) current.rotation = glm::normalize(FromBullet(native.getOrientation()));
    current.position = FromBullet(native.getCenterOfMassPosition()) - current.rotation * centreOfMass;
    if (isWalker) {
        // A kerb has lifted it as far as it must; keeping that speed would make it a jump.
        btVector3 velocity = native.getLinearVelocity();
        // An upward speed may not exceed the one before the step: 0 before and 1.5 after gives 0,
        // while a fall is left alone.
        velocity.setY(std::min(velocity.y(), std::max(linearBefore.y, 0.f)));
        native.setLinearVelocity(velocity);
    }
}

void Body::Show(float share) {
    if (isKinematic) return;
    const Pose pose = Between(previous, current, isInterpolated ? share : 1);
    if (std::exchange(written, pose) != pose) WriteNode();
}

void Body::ShowAgain() {
    if (!isKinematic) WriteNode();
}

void Body::WriteNode() {
    isWriting = true;
    if (settings.isRotationFrozen)
        node->SetPosition(written.position);
    else
        node->SetPose(written);
    isWriting = false;
    // Read back, since the node may return a slightly different pose than it was given, which
    // could look like a turn.
    seen = node->GetPose();
}

}  // namespace forecourt
