#pragma once

#include <string_view>

// The player's hands: what they hold, and taking a thing out through the item wheel.

namespace forecourt {

class Robot;

/// Whether the player has that item of the inventory in hand, done switching to it.
bool Holds(int item);

/// Opens the item wheel by the hand in use, presses the item's button there and waits until the item is in hand.
void TakeOut(Robot& player, std::string_view button, int item);

}  // namespace forecourt
