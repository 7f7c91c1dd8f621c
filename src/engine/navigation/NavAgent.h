#pragma once

#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Walks its node, whose origin is at the feet, to a destination. It plans again when the surfaces change or the node
/// is moved by someone else, and forgets its destination when it is switched off. Agents do not avoid each other.
class NavAgent final : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second. At 0 the node is never turned.
    float angularSpeed = 360;
    /// It stops this far short of the end of its path.
    float stoppingDistance = 0;
    /// Holds it where it is, with its path kept.
    bool isStopped = false;

    /// Plans at once, and says whether there is a path, complete or partial. A goal that is up to a few metres off
    /// the surface, such as the middle of a desk, is taken to mean the nearest walkable point.
    bool SetDestination(Vec3 goal);
    std::optional<Vec3> Destination() const { return destination; }
    void ResetPath();
    /// Puts it on the surface at `position` and forgets its destination. Off every surface it fails and does nothing.
    bool Warp(Vec3 position);

    /// The path that it would take, without taking it.
    NavPath CalculatePath(Vec3 goal) const;
    NavPath::Status PathStatus() const { return path.status; }
    /// Along its path; 0 without one.
    float RemainingDistance() const;
    /// Whether it is as near to the end of a path as it will go.
    bool HasArrived() const;
    Vec3 Velocity() const { return velocity; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { ResetPath(); }

    void Plan();
    void Advance(float distance);

    std::optional<Vec3> destination;
    NavPath path;
    std::size_t nextCorner = 0;
    /// Where it last left its node.
    Vec3 place;
    Vec3 velocity;
    float pace = 0;
    bool isPathStale = false;
};

}  // namespace forecourt
