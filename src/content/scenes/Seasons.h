#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The gift hunt for the rabbit's car, the car that flies over the town at night, and the Christmas dressing.
void AddSeasonalEvents(Node& root, Node& town, UI_Manager& ui);

}  // namespace forecourt
