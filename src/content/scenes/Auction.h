#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The auction hall's sales: the rooms and their boards, the crowd, the ticket seller, the seat, the hall's camera
/// and sounds, and the bidding screen.
void AddAuction(Node& town, UI_Manager& ui);

}  // namespace forecourt
