#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Fixture;
class RigidBody;

/// Makes its node solid, or a trigger, and lets rays find it. It follows the node's place and scale, and is part of the
/// nearest `RigidBody` at or above the node. Without one it is scenery, which may still be moved, as a door is.
///
///     wall.Add<Collider>(BoxShape{{4, 3, .2f}}, Vec3(0, 1.5f, 0));
///     bay.Add<Collider>(BoxShape{{3, 2, 6}}).SetTrigger(true);
///
/// A trigger notices solids and other triggers, provided that one of the two is part of a `RigidBody` (a kinematic one
/// will do) and their layers collide. The trigger hooks run after each fixed step, on the nodes of both colliders and
/// of their bodies. Destroying a collider inside a trigger is an exit; switching it off is not.
class Collider final : public Behaviour {
public:
    explicit Collider(Shape shape, Vec3 offset = {});
    ~Collider() override;

    const Shape& GetShape() const { return shape; }
    /// Where the shape's origin lies in the node.
    Vec3 Offset() const { return offset; }
    Collider& SetShape(Shape newShape, Vec3 newOffset = {});

    bool IsTrigger() const { return isTrigger; }
    Collider& SetTrigger(bool on);

    /// Two surfaces rub with the geometric mean of their frictions, so one at 0 slides on anything.
    float Friction() const { return friction; }
    Collider& SetFriction(float newFriction);

    /// The body it is part of, while it is live.
    RigidBody* GetBody() const;
    Bounds WorldBounds() const;
    Facets WorldFacets() const;
    /// A number that no other collider has, and that changes when this one is moved or reshaped. 0 unless it is live.
    std::uint64_t Revision() const;

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;
    void OnDestroy() override;

    Shape shape;
    Vec3 offset;
    float friction = .6f;
    bool isTrigger = false;
    std::unique_ptr<Fixture> fixture;
};

/// The start of a contact between two solids, as one of them sees it. It is told to the node of the collider and to
/// that of its body.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
    /// What this side received in the step, in newton seconds.
    Vec3 impulse;
    /// The other's velocity less this side's, just before they met.
    Vec3 relativeVelocity;
};

}  // namespace forecourt
