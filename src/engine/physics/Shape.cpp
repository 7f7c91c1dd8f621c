/*
 * Measures and scales shapes, and breaks them into flat faces in world space. Overloads picked by
 * the type of shape do the work: SizeOf and Around give the bounds, Scaling changes the sizes, and
 * PlanesOf lists the sides of a convex shape. FacetsOf joins these, giving planes for convex
 * shapes and triangles for meshes.
 */
#include "engine/physics/Shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/Conversions.h"

namespace forecourt {
namespace {

Vec3 SizeOf(const BoxShape& box) { return box.size; }
Vec3 SizeOf(const SphereShape& sphere) { return Vec3(2 * sphere.radius); }
Vec3 SizeOf(const CylinderShape& cylinder) { return {2 * cylinder.radius, cylinder.height, 2 * cylinder.radius}; }
// A capsule cannot be shorter than its two caps: radius .5 with height .6 measures 1 from end to
// end.
Vec3 SizeOf(const CapsuleShape& capsule) {
    return {2 * capsule.radius, std::max(capsule.height, 2 * capsule.radius), 2 * capsule.radius};
}

Bounds Around(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}
Bounds Around(const HullShape& hull) { return Around(hull.points); }
Bounds Around(const MeshShape& mesh) { return Around(mesh.vertices); }
Bounds Around(const auto& centred) { return Bounds::Around({}, SizeOf(centred)); }

struct Scaling {
    // Sizes take the scale without its sign, so a mirrored shape keeps positive ones, while points
    // take it with the sign and are truly mirrored. A scale of (-2, 1, 3) multiplies a cylinder's
    // radius by 3 and its height by 1.
    Vec3 scale, size = glm::abs(scale);

    void operator()(BoxShape& box) const { box.size *= size; }
    void operator()(SphereShape& sphere) const { sphere.radius *= std::max({size.x, size.y, size.z}); }
    void operator()(HullShape& hull) const { Apply(hull.points); }
    void operator()(MeshShape& mesh) const { Apply(mesh.vertices); }
    void operator()(auto& upright) const {
        upright.radius *= std::max(size.x, size.z);
        upright.height *= size.y;
    }
    void Apply(std::vector<Vec3>& points) const {
        for (Vec3& point : points) point *= scale;
    }
};

// Each offset is the normal's dot product with a point on that side. A box with min.x = -2 gets
// the plane -x <= 2, hence the minus signs.
std::vector<Vec4> PlanesOf(const Bounds& box) {
    return {{axis::right, box.max.x}, {axis::up, box.max.y},    {axis::forward, box.max.z},
            {axis::left, -box.min.x}, {axis::down, -box.min.y}, {axis::back, -box.min.z}};
}

std::vector<Vec4> PlanesOf(const HullShape& hull) {
    // An empty hull has no first point to hand to Bullet, and so no planes.
    if (hull.points.empty()) return {};
    btConvexHullComputer computer;
    computer.compute(&hull.points[0].x, sizeof(Vec3), static_cast<int>(hull.points.size()), 0, 0);
    // The box closes a hull that is flat.
    std::vector<Vec4> planes = PlanesOf(Around(hull));
    for (int face = 0; face < computer.faces.size(); ++face) {
        const auto* first = &computer.edges[computer.faces[face]];
        const Vec3 corner = FromBullet(computer.vertices[first->getSourceVertex()]);
        const auto reach = [&](int vertex) { return FromBullet(computer.vertices[vertex]) - corner; };
        Vec3 area;
        // The cross products of a fan from one corner add up to a vector along the face's normal,
        // so no single thin triangle decides it. A face without area gives no normal and is left
        // out.
        for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
            area += glm::cross(reach(edge->getSourceVertex()), reach(edge->getTargetVertex()));
        if (const Vec3 normal = Direction(area); normal != Vec3())
            planes.emplace_back(normal, glm::dot(normal, corner));
    }
    return planes;
}

std::vector<Vec4> PlanesOf(const Shape& convex) {
    if (const auto* hull = std::get_if<HullShape>(&convex)) return PlanesOf(*hull);
    const Bounds box = BoundsOf(convex);
    std::vector<Vec4> planes = PlanesOf(box);
    // Four slanted sides turn the box into an eight-sided prism. At radius .5 the box's corner
    // lies .71 out along the diagonal, and the slanted plane cuts it off at .5. Taking max.x for
    // all four relies on x and z being equally wide.
    if (!std::holds_alternative<BoxShape>(convex))
        for (float yaw : {45.f, 135.f, 225.f, 315.f}) planes.emplace_back(Yaw(yaw) * axis::forward, box.max.x);
    return planes;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    return std::visit([](const auto& one) { return Around(one); }, shape);
}

Shape Scaled(Shape shape, Vec3 scale) {
    std::visit(Scaling{scale}, shape);
    return shape;
}

Facets FacetsOf(const Shape& shape, const Pose& pose) {
    Facets facets{BoundsOf(shape).Transformed(Compose(pose.position, pose.rotation))};
    if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
        for (std::uint32_t index : mesh->indices)
            facets.triangles.push_back(pose.position + pose.rotation * mesh->vertices[index]);
        return facets;
    }
    for (Vec4 plane : PlanesOf(shape)) {
        // Turning a plane keeps its offset, and moving it adds the move along the normal: the top
        // (up, 1) of a shape placed at height 5 becomes (up, 6).
        const Vec3 normal = pose.rotation * Vec3(plane);
        facets.planes.emplace_back(normal, plane.w + glm::dot(normal, pose.position));
    }
    return facets;
}

}  // namespace forecourt
