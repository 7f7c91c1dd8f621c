#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/LiveSurfaces.h"
#include "engine/system/PerRun.h"

namespace forecourt {

// The surfaces bake on their next update rather than now: the obstacle's own collider may not have come or gone yet.
void NavObstacle::Moved() { PerRun<LiveSurfaces>().obstaclesMoved = true; }

}  // namespace forecourt
