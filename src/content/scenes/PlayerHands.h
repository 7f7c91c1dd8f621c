#pragma once

namespace forecourt {

class Node;
class PlayerInventory;

/// What the walker carries, under the eyes that it is held up to: the hand items, the carried trash and the newspaper.
PlayerInventory& AddHands(Node& player, Node& eyes);

}  // namespace forecourt
