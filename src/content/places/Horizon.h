#pragma once

#include "content/models/Site.h"

namespace forecourt {

struct HorizonStyle {
    /// The land at the foot of the hills and on their far slopes, and the haze that the farthest ones fade into.
    Color foot = palette::grass, land = Rgb(0xa9b85c), haze = Rgb(0x3f6f94);
    /// Where the hills are wooded, and the colour of their trees; no trees with `woods` at 0.
    Color trees = palette::needles;
    float woods = .5f;
    /// How high the hills rise for each metre out.
    float steepness = .13f;
};

/// Hills in rings round the (x, z) rectangle between two corners of the site, rising from its edge, for places away
/// from the town. They are out of reach, and not solid.
void BuildHorizon(const Site& site, Vec2 from, Vec2 to, const HorizonStyle& style);

}  // namespace forecourt
