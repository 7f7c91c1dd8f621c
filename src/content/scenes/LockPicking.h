#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The lock-pick game in the player's hands, the police officer with his newspaper, and the guard.
void AddLockPicking(Node& root, Node& town, UI_Manager& ui);

}  // namespace forecourt
