/*
 * Keeps a collider's settings and passes changes of shape or kind to a fixture, which exists from
 * OnEnable to OnDisable. The setters work without one too, since a fixture made later reads the
 * collider's current values. GetBody and Revision give null and 0 while there is no fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/system/PerRun.h"

namespace forecourt {

Collider::Collider(Shape shape, Vec3 offset) : shape(std::move(shape)), offset(offset) {}

Collider::~Collider() = default;

Collider& Collider::SetShape(Shape newShape, Vec3 newOffset) {
    shape = std::move(newShape);
    offset = newOffset;
    if (fixture) fixture->MarkReshaped();
    return *this;
}

Collider& Collider::SetTrigger(bool on) {
    // Fixture::isTrigger is const, so a live collider gets a whole new fixture, and with it a new
    // serial. Setting the same value again changes nothing.
    if (std::exchange(isTrigger, on) != on && fixture) OnEnable();
    return *this;
}

Collider& Collider::SetFriction(float newFriction) {
    friction = std::max(newFriction, 0.f);
    return *this;
}

RigidBody* Collider::GetBody() const {
    const Body* body = fixture ? PerRun<PhysicsWorld>().BodyAbove(GetNode()) : nullptr;
    return body ? body->owner : nullptr;
}

Bounds Collider::WorldBounds() const {
    const Node& node = GetNode();
    return BoundsOf(Scaled(shape, node.Scale())).Transformed(Compose(node.ToWorld(offset), node.Rotation()));
}

Facets Collider::WorldFacets() const {
    const Node& node = GetNode();
    return FacetsOf(Scaled(shape, node.Scale()), {node.ToWorld(offset), node.Rotation()});
}

std::uint64_t Collider::Revision() const {
    // A fixture gets its new revision in Sync, so a pending move has to be applied first.
    PerRun<PhysicsWorld>().Sync();
    return fixture ? fixture->revision : 0;
}

void Collider::OnEnable() { fixture = std::make_unique<Fixture>(PerRun<PhysicsWorld>(), *this); }

void Collider::OnMoved() {
    if (fixture) fixture->MarkStale();
}

void Collider::OnDisable() { fixture.reset(); }

void Collider::OnDestroy() { PerRun<PhysicsWorld>().triggerTracker.ReportDestroyed(); }

}  // namespace forecourt
