#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The repair hall at work: both lifts with their masters, triggers, sounds and sparks, the store room's door, the
/// lifts' panel, and the decorative cars that keep every workshop bay and the forecourt looking busy.
void AddRepairShop(Node& town, UI_Manager& ui);

}  // namespace forecourt
