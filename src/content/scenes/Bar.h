#pragma once

#include <string_view>

namespace forecourt {

class BeerHand;
class Node;
class PlayerInventory;
class UI_Manager;

/// The Red Bar's guests, seats, tables and barman, and what drinking does to the player.
void AddRedBar(Node& root, Node& town, UI_Manager& ui);
/// The view of one of the bar's games from that point of the town, off until the game begins, which clears the HUD
/// from the screen while it is on.
Node& AddGameView(Node& town, std::string_view point, float fieldOfView, UI_Manager& ui);
/// The bar's blackjack table and its panel.
void AddCardTable(Node& town, UI_Manager& ui);
/// The bar's back room and its timing game.
void AddBackRoom(Node& town, UI_Manager& ui);
/// Makes the beer among the hand items a bottle to drink from.
BeerHand& AddBeerHand(PlayerInventory& inventory, Node& item);

}  // namespace forecourt
