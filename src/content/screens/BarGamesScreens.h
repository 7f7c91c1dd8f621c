#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class GamblingPanel;
class MiniGame1;

/// The blackjack table's screen at the right of the table: the bet on a slider and the deal; while a hand is played
/// both hands' values with hit and stand; then the result, where a win offers its double-up video.
Widget GamblingScreen(GamblingPanel& panel);

/// The back room's timing bar, low in the middle of the view: the zone, and the line that sweeps across it.
Widget TimingBar(MiniGame1& game);

}  // namespace forecourt
