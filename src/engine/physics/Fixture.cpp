/*
 * Keeps a live collider's pose, bounds, geometry and body in step with the scene. Changes only
 * mark the fixture stale and queue it in the world once; Sync later works out what differs and
 * updates the body, the tree and the trigger tracker. The geometry is empty until the first Sync,
 * which builds it because isReshaped starts out true.
 */
#include "engine/physics/Fixture.h"

#include "engine/physics/PhysicsWorld.h"

namespace forecourt {
namespace {

/// Differences below this are the rounding that re-parenting leaves behind.
constexpr float rounding = 1e-4f;

bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < rounding; }

}  // namespace

Fixture::Fixture(PhysicsWorld& world, Collider& collider)
    : collider(collider), isTrigger(collider.IsTrigger()), serial(world.NextSerial()), world(world) {
    MarkStale();
}

Fixture::~Fixture() {
    if (isStale) std::erase(world.staleFixtures, this);
    world.triggerTracker.Forget(*this);
    // Read before Remove clears the leaf. A fixture that was never placed has none, and so there
    // is nothing around it to wake.
    const bool wasSolid = leaf && !isTrigger;
    world.TreeOf(*this).Remove(*this);
    Detach();
    if (wasSolid) world.WakeAround(bounds);
}

void Fixture::MarkStale() {
    if (!std::exchange(isStale, true)) world.staleFixtures.push_back(this);
}

void Fixture::MarkReshaped() {
    isReshaped = true;
    MarkStale();
}

void Fixture::Sync() {
    isStale = false;
    const Node& node = GetNode();
    const Pose before = std::exchange(pose, {node.ToWorld(collider.Offset()), node.Rotation()});
    const Vec3 newScale = node.Scale();
    Body* const newBody = world.BodyAbove(node);
    const bool isRemade = isReshaped || !IsNear(scale, newScale) || newBody != body;
    if (!isRemade && pose.position == before.position && pose.rotation == before.rotation) return;

    const Pose newPoseInBody = PoseIn(newBody ? newBody->GetNode() : node);
    // When a body carries its collider along, pose changes but poseInBody does not, so the body
    // need not be marked reshaped.
    const bool hasShifted =
        !IsNear(poseInBody.position, newPoseInBody.position) || poseInBody.rotation != newPoseInBody.rotation;
    poseInBody = newPoseInBody;
    if (isRemade) {
        // Detaching goes first, while body and geometry are still the ones that the old body was
        // given.
        Detach();
        if (isReshaped || !IsNear(scale, newScale)) Reshape(newScale);
        body = newBody;
        if (body) body->Attach(*this);
    } else if (hasShifted && body && !isTrigger) {
        body->MarkReshaped();
    }
    if (sceneryBody) sceneryBody->MarkStale();

    // Covers the old place and the new: a door that slides from x 0..1 to 3..4 disturbs 0..4, so
    // what leaned on it before is woken too.
    Bounds disturbed = std::exchange(bounds, geometry->BoundsAt(pose));
    disturbed.Include(bounds);
    revision = world.NextRevision();
    world.TreeOf(*this).Place(*this);
    world.triggerTracker.NoteMoved(*this);
    // The solver wakes whatever a simulated body runs into, but knows nothing of what is moved by hand.
    if (!isTrigger && (!body || body->IsKinematic())) world.WakeAround(disturbed, &node);
}

void Fixture::Reshape(Vec3 newScale) {
    isReshaped = false;
    scale = newScale;
    geometry.emplace(Scaled(collider.GetShape(), scale));
    geometry->Native().setUserPointer(this);
}

void Fixture::Detach() {
    if (body) std::exchange(body, nullptr)->Detach(*this);
    if (sceneryBody) sceneryBody->Leave();
    sceneryBody.reset();
}

// The ancestor must be the node itself or one above it, as the walk up ends only there.
Pose Fixture::PoseIn(const Node& ancestor) const {
    // Going by local poses alone gives the very same answer wherever the body has got to.
    Pose local{collider.Offset()};
    for (const Node* node = &GetNode(); node != &ancestor; node = node->Parent())
        local = {node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * local.position),
                 node->LocalRotation() * local.rotation};
    // The walk leaves out the ancestor's own scale. An offset of 1 in a child at 2 with scale 3
    // gives 2 + 3 * 1 = 5, which becomes 10 under an ancestor of scale 2.
    return {local.position * ancestor.Scale(), local.rotation};
}

Node* Fixture::BodyNode() const { return body && &body->GetNode() != &GetNode() ? &body->GetNode() : nullptr; }

Body& Fixture::SolverBody() {
    if (body) return *body;
    if (!sceneryBody) {
        sceneryBody = std::make_unique<Body>(world, nullptr);
        sceneryBody->SetKinematic(true);
        sceneryBody->Join(GetNode());
        sceneryBody->Attach(*this);
        world.Sync();
    }
    return *sceneryBody;
}

bool Fixture::Overlaps(const Fixture& other) const {
    return bounds.Overlaps(other.bounds) && geometry->Overlaps(pose, *other.geometry, other.pose);
}

}  // namespace forecourt
