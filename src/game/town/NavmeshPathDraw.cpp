/*
 * Keeps a line renderer filled with the corners of a way from this node to the destination.
 * Enabling draws it at once, updates redraw it at an interval, and `Stop` empties it and halts the
 * updates.
 */
#include "game/town/NavmeshPathDraw.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

/// From how high above a point, and how far down, the ground is looked for.
constexpr float rayHeight = 2, rayReach = 6;

}  // namespace

void NavmeshPathDraw::OnEnable() {
    line = GetNode().Get<LineRenderer>();
    if (!line) line = GetNode().Add<LineRenderer>();
    line->useWorldSpace = true;
    stopped = false;
    time = 0;
    Draw();
}

void NavmeshPathDraw::OnUpdate() {
    if (stopped || !recalculatePath) return;
    time += Time::Delta();
    if (time < recalculationTime) return;
    time = 0;
    Draw();
}

// Searches from 2 above the point to 4 below it: for a height of 10, from 12 down to 6. If nothing
// is hit, the point keeps its own height.
Vec3 NavmeshPathDraw::OnGround(Vec3 point) const {
    const auto hit = Physics::Raycast(point + Vec3(0, rayHeight, 0), Vec3(0, -1, 0), rayReach, {groundLayers});
    return hit ? Vec3(point.x, hit->point.y, point.z) : point;
}

void NavmeshPathDraw::Draw() {
    if (!destination || !line) return;
    // A direct call after `Stop` thus also sets the timed redraws going again.
    stopped = false;
    const Vec3 from = OnGround(GetNode().Position()), to = OnGround(destination->Position());
    line->points = findWay ? findWay(from, to) : Navigation::FindPath(from, to).corners;
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (line) line->points.clear();
}

}  // namespace forecourt
