#pragma once

#include <vector>

#include "engine/scene/Event.h"

namespace forecourt {

class NavSurface;

/// The run's surfaces that are switched on.
struct LiveSurfaces {
    /// The one enabled last comes first.
    std::vector<NavSurface*> all;
    /// One has come, gone or been rebuilt.
    Event<> changed;
    /// A `NavObstacle` has come or gone since the surfaces were last baked.
    bool obstaclesMoved = false;
};

}  // namespace forecourt
