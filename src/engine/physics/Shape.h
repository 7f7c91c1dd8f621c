#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/math/Bounds.h"

namespace forecourt {

/// Ground made of boxes should use boxes of at most 50 m: contacts with larger ones lose precision.
struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = .5f;
};

/// Upright. Its height includes both caps.
struct CapsuleShape {
    float radius = .5f, height = 2;
};

/// Upright.
struct CylinderShape {
    float radius = .5f, height = 1;
};

/// The smallest convex solid round the points.
struct HullShape {
    std::vector<Vec3> points;
};

/// A hollow surface with two sides, three indices a triangle. For scenery: meshes do not collide with each other.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

/// The form of a collider. Those given by their sizes are centred on the origin.
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, CylinderShape, HullShape, MeshShape>;

Bounds BoundsOf(const Shape& shape);
/// Round shapes stay round: they take the largest of the scales across them.
Shape Scaled(Shape shape, Vec3 scale);

/// A shape at its place in the world, made of flat faces only.
struct Facets {
    Bounds bounds;
    /// For a convex shape: (outward normal, offset), such that `dot(normal, point) <= offset` holds inside.
    std::vector<Vec4> planes;
    /// For a mesh: three corners each.
    std::vector<Vec3> triangles;
};

/// Round shapes become the eight-sided prism round them.
Facets FacetsOf(const Shape& shape, const Pose& pose);

}  // namespace forecourt
