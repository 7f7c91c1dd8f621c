#pragma once

#include <array>

#include "engine/math/Math.h"

namespace forecourt {

class Site;

/// What each office level may build on, in the office's space: from one (x, z) corner to the other.
struct OfficePlot {
    Vec2 from, to;
};
inline constexpr std::array<OfficePlot, 3> officePlots{
    {{{-10.5f, -4.5f}, {10.5f, 7.5f}}, {{-19.5f, -13.5f}, {10.5f, 7.5f}}, {{-19.5f, -19.5f}, {10.5f, 7.5f}}}};

/// The land the office may be built on at each of its levels, as the office's edit mode shows it. On the office's
/// site, each hidden at first but the first level's construction area:
/// - "construction area N" (N = 1, 2, 3): the level's boundary on the ground, whatever still stands on the land
///   of the levels above it, which is not bought yet, and the level's "garage volume", in which an owned car counts
///   as in the garage;
/// - "upgrade area N": a tinted preview of the ground that level N adds;
/// - "current upgrade area N": the outline of all that level N may build on;
/// - "free build area N", under "construction area N": the grid of cells where parts set down freely may go.
void BuildingPlots(const Site& office);

}  // namespace forecourt
