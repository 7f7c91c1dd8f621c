#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class Kell_LeaderboardDisplayer;

/// The desktop store's leaderboard: the best dealers with their class and points, and the player's own line.
Widget LeaderboardScreen(Kell_LeaderboardDisplayer& board);

}  // namespace forecourt
