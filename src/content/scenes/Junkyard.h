#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The junkyard's stock, its scrap buyer and its reward cars, and the dealer behind the bar with his screen.
void AddJunkyard(Node& town, UI_Manager& ui);

}  // namespace forecourt
