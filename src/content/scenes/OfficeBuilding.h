#pragma once

namespace forecourt {

class Node;

/// The office as a building the player changes in edit mode: its kinds of part and the default office, the placer
/// over the bought plot, the layout in the saved game, paths baked again after each change, the edit-mode manager
/// with what it shows and moves, and the part shop. After the office itself is added.
void AddOfficeBuilding(Node& root, Node& town);

}  // namespace forecourt
