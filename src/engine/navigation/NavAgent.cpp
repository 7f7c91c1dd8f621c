/*
 * Walks a node along a planned path. `Plan` fetches the corners, `OnUpdate` settles the pace,
 * `Advance` spends the step along the corners, and `Grounded` fits the feet to the floor. `place`
 * holds where the agent left its node, so a node found elsewhere is planned for afresh. Path
 * lengths are measured flat, so climbing uses up none of a step.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/LiveSurfaces.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr float furthestOffSurface = 4;
constexpr float arrivalSlack = .01f;

/// Paths know the height only at their corners, so the feet find the kerbs and stairs between those for themselves.
Vec3 Grounded(Vec3 point, const Node& walker) {
    // The ray runs from half a metre above the point to half a metre below it, which bounds the
    // step up or down. Colliders with a body are passed over, as they are in baking.
    constexpr float step = .5f;
    LayerMask layers = 0;
    for (const NavSurface* surface : PerRun<LiveSurfaces>().all) layers |= surface->Layers();
    for (const RayHit& hit :
         Physics::RaycastAll(point + axis::up * step, axis::down, 2 * step, {.layers = layers, .except = &walker}))
        if (!hit.collider->GetBody()) return {point.x, hit.point.y, point.z};
    return point;
}

Vec3 OnSurface(Vec3 point) { return Navigation::NearestPoint(point, furthestOffSurface).value_or(point); }

}  // namespace

bool NavAgent::SetDestination(Vec3 goal) {
    // Kept even when planning fails, so that a later change of the surfaces can still open a path.
    destination = goal;
    Plan();
    return path.status != NavPath::Status::Invalid;
}

void NavAgent::ResetPath() {
    destination.reset();
    path = {};
    nextCorner = 0;
    velocity = {};
    pace = 0;
}

bool NavAgent::Warp(Vec3 position) {
    const auto found = Navigation::NearestPoint(position, Navigation::tolerance.y);
    if (!found) return false;
    // Without a destination, `OnUpdate` does not take the jump for a push from outside and plan
    // again.
    ResetPath();
    GetNode().SetPosition(Grounded(*found, GetNode()));
    return true;
}

NavPath NavAgent::CalculatePath(Vec3 goal) const { return Navigation::FindPath(OnSurface(GetNode().Position()), goal); }

float NavAgent::RemainingDistance() const {
    float distance = 0;
    // With corners 3 m ahead and then 4 m to the side, the sum is 7.
    Vec3 from = place;
    for (std::size_t i = nextCorner; i < path.corners.size(); from = path.corners[i++])
        distance += glm::length(Flat(path.corners[i] - from));
    return distance;
}

bool NavAgent::HasArrived() const {
    // Without a path the remaining distance is 0 too, so the status must be asked first.
    return path.status != NavPath::Status::Invalid && RemainingDistance() <= stoppingDistance + arrivalSlack;
}

void NavAgent::OnEnable() {
    isPathStale = true;
    // Only marks the path: however many changes come before the next update, it is planned once.
    Listen(PerRun<LiveSurfaces>().changed, [this] { isPathStale = true; });
}

void NavAgent::OnUpdate() {
    const float delta = Time::Delta();
    // A zero delta would divide the velocity by zero below.
    if (!destination || delta == 0) return;
    Node& node = GetNode();
    if (isPathStale || glm::distance(node.Position(), place) > arrivalSlack) Plan();

    const float left = RemainingDistance() - stoppingDistance;
    if (isStopped || left <= 0) {
        velocity = {};
        pace = 0;
        return;
    }
    // The greatest pace from which it can still stop in time. With an acceleration of 8 and 1 m
    // left that is 4 m/s, so at a speed of 3.5 braking starts about .77 m before the stop.
    const float brakingPace = std::sqrt(2 * acceleration * left);
    pace = std::min(MoveTowards(pace, speed, acceleration * delta), brakingPace);
    const Vec3 before = place;
    Advance(std::min(pace * delta, left));
    node.SetPosition(place);
    velocity = (place - before) / delta;

    if (const Vec3 heading = Direction(Flat(velocity)); heading != Vec3() && angularSpeed > 0) {
        // Yaw 0 faces along z and grows towards x, hence x before z.
        const float yaw = node.EulerAngles().y, wanted = glm::degrees(std::atan2(heading.x, heading.z));
        node.SetRotation(Yaw(MoveTowards(yaw, yaw + DeltaAngle(yaw, wanted), angularSpeed * delta)));
    }
}

void NavAgent::Plan() {
    place = GetNode().Position();
    path = CalculatePath(OnSurface(*destination));
    nextCorner = 0;
    isPathStale = false;
}

void NavAgent::Advance(float distance) {
    // One step may pass several corners: .5 m with a corner .2 m away leaves .3 m for the next
    // stretch.
    for (; nextCorner < path.corners.size(); ++nextCorner) {
        const Vec3 corner = path.corners[nextCorner];
        const float gap = glm::length(Flat(corner - place));
        if (gap > distance) {
            place = Lerp(place, corner, distance / gap);
            break;
        }
        place = corner;
        distance -= gap;
    }
    place = Grounded(place, GetNode());
}

}  // namespace forecourt
