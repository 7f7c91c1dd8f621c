#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class BlackMarketPanel;

/// The dealer's offer beside him: the tablet, the hammer and the junkyard's job.
Widget BlackMarketScreen(BlackMarketPanel& panel);

}  // namespace forecourt
