#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The Red Bar's guests, seats, tables and barman, and what drinking does to the player.
void AddRedBar(Node& root, Node& town, UI_Manager& ui);
/// The bar's blackjack table and its panel.
void AddCardTable(Node& town, UI_Manager& ui);
/// The bar's back room and its timing game.
void AddBackRoom(Node& town, UI_Manager& ui);

}  // namespace forecourt
