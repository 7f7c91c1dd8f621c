#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Staged.h"

namespace forecourt {

/// An unlit line through a list of points.
class LineRenderer final : public Staged<LineRenderer> {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in its node's space.
    bool useWorldSpace = true;
    float width = .25f;
    Color color;
    /// Lies level, a little above its points, as a guide on the ground does. Otherwise it faces the camera.
    bool liesFlat = true;
    /// Above 0 it is drawn as dashes so far apart, which run towards its end.
    float dashSpacing = 0;
};

}  // namespace forecourt
