#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The lorry at the fuel station that takes the car parked in the bay beside it to the top-speed tracks, and its
/// entry panel among the interface's.
void AddTrackTruck(Node& town, UI_Manager& ui);

}  // namespace forecourt
