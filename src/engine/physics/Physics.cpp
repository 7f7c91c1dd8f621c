/*
 * Answers ray, sphere and overlap queries, and forwards steps and interpolation to the physics
 * world. Each query goes through Search, which syncs the world, finds fixtures in the trees by
 * their bounds and drops those that the filter excludes; the exact test against the geometry comes
 * after. OverlapBounds is the exception and settles for the bounds.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

void Search(const QueryFilter& filter, const auto& reaches, const auto& visit) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    // Applies pending moves first, or the trees and poses would still show the old places.
    world.Sync();
    const auto visitIfSeen = [&](const Fixture& fixture) {
        const Node& node = fixture.GetNode();
        if (filter.layers & MaskOf(node.Layer()) && !(filter.except && node.IsWithin(*filter.except))) visit(fixture);
    };
    world.solids.Visit(reaches, visitIfSeen);
    if (filter.triggers == Triggers::Include) world.triggers.Visit(reaches, visitIfSeen);
}

/// Calls `found(hit)` in no order. It may shorten the cast as it goes.
void Trace(const Cast& cast, const QueryFilter& filter, const auto& found) {
    if (cast.direction == Vec3()) return;
    const auto reaches = [&](const Bounds& box) {
        // Growing the box by the radius lets the sphere be treated as a point. This passes too
        // much at the corners, which HitBy sorts out.
        return Cross(cast, {box.min - cast.radius, box.max + cast.radius}).has_value();
    };
    Search(filter, reaches, [&](const Fixture& fixture) {
        if (const auto hit = fixture.geometry->HitBy(cast, fixture.pose))
            found(RayHit{fixture.collider, hit->point, hit->normal, hit->distance});
    });
}

std::vector<Collider*> Gather(const Bounds& bounds, const QueryFilter& filter, const auto& accepts) {
    std::vector<const Fixture*> found;
    const auto reaches = [&](const Bounds& box) { return box.Overlaps(bounds); };
    Search(filter, reaches, [&](const Fixture& fixture) {
        if (accepts(fixture)) found.push_back(&fixture);
    });
    // The tree's order depends on how it was built, so results go by serial, the order of
    // enabling.
    std::ranges::sort(found, {}, &Fixture::serial);
    std::vector<Collider*> colliders;
    for (const Fixture* fixture : found) colliders.push_back(&fixture->collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, const QueryFilter& filter) {
    return SphereCast(origin, 0, direction, reach, filter);
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float reach, const QueryFilter& filter) {
    std::vector<RayHit> hits;
    Trace({origin, Direction(direction), reach}, filter, [&](RayHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                          const QueryFilter& filter) {
    std::optional<RayHit> nearest;
    Cast cast{origin, Direction(direction), reach, radius};
    Trace(cast, filter, [&](RayHit hit) {
        // Trace reads this same cast by reference, so each hit shortens the rest of the search.
        // After a hit at 4, a box entered at 6 is skipped, and the last hit stored is the nearest.
        cast.reach = hit.distance;
        nearest = std::move(hit);
    });
    return nearest;
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, const Pose& pose, const QueryFilter& filter) {
    // Built once for the whole query, and used for both the coarse bounds and the exact test.
    const Geometry probe(shape);
    return Gather(probe.BoundsAt(pose), filter,
                  [&](const Fixture& fixture) { return fixture.geometry->Overlaps(fixture.pose, probe, pose); });
}

std::vector<Collider*> Physics::OverlapBounds(const Bounds& bounds, const QueryFilter& filter) {
    return Gather(bounds, filter, [](const Fixture&) { return true; });
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
    PerRun<PhysicsWorld>().SetLayersCollide(layer, otherLayer, collide);
}

void Physics::Step() {
    // Without a world there is nothing to step.
    if (auto* world = FindPerRun<PhysicsWorld>()) world->Step();
}

void Physics::Interpolate() {
    if (auto* world = FindPerRun<PhysicsWorld>()) world->Show(Time::FixedStepShare());
}

}  // namespace forecourt
