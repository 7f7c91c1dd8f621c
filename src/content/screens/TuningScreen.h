#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class TuningPanel;

/// The tuning bay's panel at the right of the car: a tab for the kits and their basket, the ride height, the
/// headlight colour, the plate and the wheel design, each with its price, its video and its buy button side by side.
Widget TuningScreen(TuningPanel& panel);

}  // namespace forecourt
