#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DragRaceSelectPanel;

/// The entry to a street race: the player's car at the left, the rival's at the right, the stake, the map and the
/// race button.
Widget DragRaceEntryScreen(DragRaceSelectPanel& panel);

}  // namespace forecourt
