#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The street racers at their lot, each by his rival car, and the entry to a race with one of them.
void AddStreetRacers(Node& town, UI_Manager& ui);

}  // namespace forecourt
