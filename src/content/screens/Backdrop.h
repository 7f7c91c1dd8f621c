#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

enum class TimeOfDay { Morning, Evening, Night };

/// A painted country road that fills the screen, with a little car driving along it.
Widget RoadBackdrop(TimeOfDay time);
/// The same road as the town's clock has it, with the bus on it.
Widget BusBackdrop();
/// The game's name, as on the sign over the lot.
Widget Logo(float size);

}  // namespace forecourt
