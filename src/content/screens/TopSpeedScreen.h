#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class TopSpeedPistManager;
class TopSpeedSelectPanel;

/// The truck's offer at the side of the view: the fee, and a card for each track that lies under its video until
/// that video has been watched.
Widget TopSpeedScreen(TopSpeedSelectPanel& panel);

/// What a track shows over the driving dashboard: the visit's top speed and 0 to 100 time, each once it is set.
Widget TopSpeedRecords(TopSpeedPistManager& manager);

}  // namespace forecourt
