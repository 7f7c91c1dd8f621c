#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

/// A picture of the town from above, with the bus route and the names of the places between its stops.
Widget TownMap();
/// Where a point of the town's plan lies on the map, for `Widget::At`.
Anchor OnTownMap(Vec3 townPoint);

}  // namespace forecourt
