#pragma once

namespace forecourt {

class Node;

/// The office as a building the player changes in edit mode: its kinds of part and the default office, the placer
/// over the bought plot, the layout in the saved game, paths baked again after each change, the edit-mode manager
/// with what it shows and moves, and the part shop. Its computer, trash bin and sign are parts too, so it comes
/// before whatever looks for them.
void AddOfficeBuilding(Node& root, Node& town);
/// The first day keeps the computer's way into edit mode shut while the first car is sold. After the interface.
void GateBuildingForTheFirstDay(const Node& root, const Node& town);

}  // namespace forecourt
