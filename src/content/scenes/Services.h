#pragma once

namespace forecourt {

class Kell_LeaderboardDisplayer;
class Node;

/// The ads, the analytics, the alerts and the other services, all of which outlive the scenes. Once a run.
void AddServices();

/// The town's ad breaks. Its tutorial, automatic saver and HUD are there already.
void AddAdBreaks(Node& root);

/// The desktop store's leaderboard, for a build that has a store to show it from.
Kell_LeaderboardDisplayer& AddLeaderboard(Node& root);

}  // namespace forecourt
