#pragma once

#include <vector>

#include "engine/math/Math.h"

// Ways through the town for a robot to drive, given on the town's plan as (x, z) on the ground.

namespace forecourt {

/// How far from a road's middle a car keeps to the right.
inline constexpr float laneOffset = 2;

/// The points of a route on the plan, where they stand in the town.
std::vector<Vec3> InTown(const std::vector<Vec2>& route);

/// Round the ring road's four bends in the right-hand lane, anticlockwise from the north-east, each bend round the
/// middle of its kerb: from the top of East Road to its foot.
std::vector<Vec2> RingRoadBends();

}  // namespace forecourt
