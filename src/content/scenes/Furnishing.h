#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The decoration of the office and of the house: the areas over what the places drew in every variant, their
/// prices, the cameras, and the panel that page 7 of the computer and the tablet opens.
void AddFurnishing(Node& town, UI_Manager& ui);

}  // namespace forecourt
