#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class RepairPanel;

/// A lift's panel beside the car: its dented parts, each filling as it is mended, what the whole repair has come to,
/// and paying or a video side by side while nothing is under way.
Widget RepairScreen(RepairPanel& panel);

}  // namespace forecourt
