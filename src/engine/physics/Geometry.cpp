/*
 * Builds a Bullet shape from an engine shape and answers casts and overlap tests against it. Casts
 * are turned into the shape's own space, clipped to its padded bounds by Cross and then given to
 * Bullet, except that a plain ray against a box needs Cross alone. Overlap tests use GJK for two
 * convex shapes and go triangle by triangle when one is a mesh. Two meshes are reported as not
 * overlapping.
 */
#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/Conversions.h"

namespace forecourt {
namespace {

/// How much the solver rounds off edges.
constexpr float edgeRadius = .01f;
/// Nothing is thinner than twice this, even at scale 0.
constexpr float leastHalfSize = .001f;

// Makes the Bullet shape for whichever form is visited. half is half the size of the local bounds,
// at least leastHalfSize on each axis; triangles is filled for meshes only and has to outlive the
// shape made from it.
struct NativeShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Vec3 half;
    std::unique_ptr<btTriangleIndexVertexArray>& triangles;

    Made operator()(const BoxShape&) const { return Rounded(std::make_unique<btBoxShape>(ToBullet(half))); }
    Made operator()(const CylinderShape&) const { return Rounded(std::make_unique<btCylinderShape>(ToBullet(half))); }
    Made operator()(const SphereShape&) const { return std::make_unique<btSphereShape>(half.x); }
    Made operator()(const CapsuleShape&) const {
        // Bullet counts a capsule's height between the centres of its caps. For a radius of .5 and
        // a total height of 2, half.y is 1 and this gives 2 * (1 - .5) = 1.
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }
    Made operator()(const HullShape& hull) const {
        if (hull.points.empty()) return std::make_unique<btEmptyShape>();
        auto made = std::make_unique<btConvexHullShape>();
        made->setMargin(leastHalfSize);
        for (Vec3 point : hull.points) made->addPoint(ToBullet(point), false);
        made->recalcLocalAabb();
        return made;
    }
    Made operator()(MeshShape& mesh) const {
        if (mesh.indices.size() < 3) return std::make_unique<btEmptyShape>();
        // Bullet keeps pointers into the mesh's own arrays instead of copying them, so these must
        // stay put while the shape exists. Indices past the last whole triangle are ignored: 8 of
        // them make 2 triangles.
        triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.indices.size() / 3), reinterpret_cast<int*>(mesh.indices.data()), 3 * sizeof(int),
            static_cast<int>(mesh.vertices.size()), &mesh.vertices[0].x, sizeof(Vec3));
        return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
    }

    Made Rounded(Made made) const {
        // The margin must stay smaller than the shape, or no core would be left inside it. A
        // smallest half size of .004 gives .002 instead of .01.
        made->setMargin(std::min({edgeRadius, half.x / 2, half.y / 2, half.z / 2}));
        return made;
    }
};

/// `other` is placed in the space of `one`.
bool ConvexOverlap(const btConvexShape& one, const btConvexShape& other, const btTransform& place) {
    btGjkEpaSolver2::sResults gap;
    // Distance measures between the shapes without their margins, so a gap of .015 still counts as
    // an overlap when both margins are .01.
    if (btGjkEpaSolver2::Distance(&one, btTransform::getIdentity(), &other, place, place.getOrigin(), gap))
        return gap.distance < one.getMargin() + other.getMargin();
    return gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

bool MeshOverlap(const btConcaveShape& mesh, const btConvexShape& other, const btTransform& place) {
    struct Search final : btTriangleCallback {
        Search(const btConvexShape& other, const btTransform& place) : other(other), place(place) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            // Bullet goes on to the remaining triangles after a find, and the short circuit spares
            // them the test.
            found = found || ConvexOverlap(triangle, other, place);
        }
        const btConvexShape& other;
        const btTransform& place;
        bool found = false;
    } search(other, place);
    btVector3 min, max;
    other.getAabb(place, min, max);
    mesh.processAllTriangles(&search, min, max);
    return search.found;
}

}  // namespace

std::optional<Crossing> Cross(const Cast& cast, const Bounds& box) {
    Crossing crossing{0, cast.reach};
    for (int i = 0; i < 3; ++i) {
        const float origin = cast.origin[i], pace = cast.direction[i];
        if (pace == 0) {
            if (origin < box.min[i] || origin > box.max[i]) return {};
            continue;
        }
        // The cast is inside only once it has entered on every axis, so the latest entry counts
        // and its face gives the normal. From -3 at pace 1 into -1..1, enter is 2, leave is 4 and
        // the normal points to -1. A start well inside keeps enter at 0 and the normal at zero.
        const float enter = ((pace > 0 ? box.min : box.max)[i] - origin) / pace;
        if (enter >= crossing.enter) {
            crossing.enter = enter;
            crossing.normal = {};
            crossing.normal[i] = pace > 0 ? -1 : 1;
        }
        crossing.leave = std::min(crossing.leave, ((pace > 0 ? box.max : box.min)[i] - origin) / pace);
        if (crossing.enter > crossing.leave) return {};
    }
    return crossing;
}

Geometry::Geometry(Shape form) : shape(std::move(form)), localBounds(BoundsOf(shape)) {
    if (localBounds.IsEmpty()) localBounds.Include(Vec3());
    // Visits the member, not the argument, because the shape made for a mesh points into it.
    native = std::visit(NativeShapeMaker{glm::max(localBounds.Size() / 2.f, leastHalfSize), triangles}, shape);
}

Geometry::~Geometry() = default;

std::optional<Geometry::Hit> Geometry::HitBy(const Cast& cast, const Pose& pose) const {
    const Quat back = glm::conjugate(pose.rotation);
    const auto hit = HitLocally({back * (cast.origin - pose.position), back * cast.direction, cast.reach, cast.radius});
    if (!hit) return {};
    return Hit{pose.position + pose.rotation * hit->point, pose.rotation * hit->normal, hit->distance};
}

std::optional<Geometry::Hit> Geometry::HitLocally(const Cast& cast) const {
    const auto along = [&](float distance) { return cast.origin + cast.direction * distance; };
    if (cast.radius == 0 && std::holds_alternative<BoxShape>(shape)) {
        const auto crossing = Cross(cast, localBounds);
        // A zero normal means that the ray starts inside, which doesn't count as a hit.
        if (!crossing || crossing->normal == Vec3()) return {};
        return Hit{along(crossing->enter), crossing->normal, crossing->enter};
    }

    // The general tests are iterative, and the more exact the shorter the stretch they are given.
    const float slack = cast.radius + .1f;
    const auto stretch = Cross(cast, {localBounds.min - slack, localBounds.max + slack});
    if (!stretch || stretch->enter == stretch->leave) return {};
    const btTransform from = ToBullet(Pose{along(stretch->enter)}), to = ToBullet(Pose{along(stretch->leave)});
    const btTransform& here = btTransform::getIdentity();
    btCollisionObject object;
    object.setCollisionShape(native.get());
    const auto outcome = [&](const auto& result) -> std::optional<Hit> {
        if (!result.hasHit()) return {};
        // The fraction is of the clipped stretch, not of the whole cast. For a stretch from 3 to
        // 5, .25 gives a distance of 3.5.
        return Hit{FromBullet(result.m_hitPointWorld), Direction(FromBullet(result.m_hitNormalWorld)),
                   Lerp(stretch->enter, stretch->leave, result.m_closestHitFraction)};
    };

    if (cast.radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &object, native.get(), here, result);
        return outcome(result);
    }
    const btSphereShape sphere(cast.radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, native.get(), here, result, 0);
    // A fraction of 0 means that the sphere touches from the start, which is no hit, much as for a
    // ray that starts inside a box.
    return result.m_closestHitFraction > 0 ? outcome(result) : std::nullopt;
}

bool Geometry::Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const {
    // Swaps the two so that the convex one comes second. Bullet counts an empty shape as concave,
    // and it yields no triangles, so it overlaps nothing.
    if (!other.native->isConvex()) return native->isConvex() && other.Overlaps(otherPose, *this, pose);
    const auto& convex = static_cast<const btConvexShape&>(*other.native);
    const btTransform place = ToBullet(pose).inverseTimes(ToBullet(otherPose));
    if (native->isConvex()) return ConvexOverlap(static_cast<const btConvexShape&>(*native), convex, place);
    return MeshOverlap(static_cast<const btConcaveShape&>(*native), convex, place);
}

}  // namespace forecourt
