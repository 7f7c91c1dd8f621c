#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The office's floors in edit mode, with their fold-out of floor buttons and the blocker over the hidden ground
/// floor, and the car lift's behaviours on every lift the player builds.
void AddOfficeFloors(Node& root, Node& town, UI_Manager& ui);

}  // namespace forecourt
