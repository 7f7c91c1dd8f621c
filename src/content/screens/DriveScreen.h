#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DrivePanel;

/// The dashboard at the lower right while the player drives, and the car's keys at the lower left.
Widget DriveScreen(DrivePanel& panel);

}  // namespace forecourt
