#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Shape.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace forecourt {

/// The path of a point, or of a sphere if it has a radius.
struct Cast {
    Vec3 origin, direction;
    float reach = 0, radius = 0;
};

/// A shape made ready for exact tests and for the solver.
class Geometry {
public:
    struct Hit {
        Vec3 point, normal;
        float distance = 0;
    };

    explicit Geometry(Shape shape);
    Geometry(const Geometry&) = delete;
    ~Geometry();

    const Shape& GetShape() const { return shape; }
    const Bounds& LocalBounds() const { return localBounds; }
    Bounds BoundsAt(const Pose& pose) const { return localBounds.Transformed(Compose(pose.position, pose.rotation)); }
    btCollisionShape& Native() const { return *native; }

    std::optional<Hit> HitBy(const Cast& cast, const Pose& pose) const;
    bool Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const;

private:
    std::optional<Hit> HitLocally(const Cast& cast) const;

    Shape shape;
    Bounds localBounds;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> native;
};

/// The stretch of a cast that is inside a box, ignoring its radius. `enter` is 0 when it starts inside.
struct Crossing {
    float enter = 0, leave = 0;
    Vec3 normal;
};
std::optional<Crossing> Cross(const Cast& cast, const Bounds& box);

}  // namespace forecourt
