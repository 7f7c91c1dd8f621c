#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class HouseAd;

/// An ad for one of the town's businesses. A banner or rectangle reserves the room that it takes.
Widget HouseAdScreen(HouseAd& ad);

}  // namespace forecourt
