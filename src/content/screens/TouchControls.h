#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Widget.h"

namespace forecourt {

class Node;
class UI_Manager;

/// The name of the on-screen control that works an action, such as "Player Interact" for "Player/Interact".
std::string OnScreenControlName(std::string_view action);

/// The on-screen controls of a touch screen: the walking set (`UI_Manager::PlayerMobileInputs`) and the driving set
/// (`UI_Manager::CarMobileInputs`), each shown by the input mode, and only to a player who plays by touch.
Widget TouchControls(UI_Manager& ui);

/// The driving set alone, for a race, where the player never leaves the car: with buttons for the gears in place of
/// the one for getting out.
Widget RaceTouchControls(UI_Manager& ui);

/// The thumb-sized touch button of an item in hand, where the walking set's button for using an item stands.
Widget HandItemButton(std::string icon);

/// Fades the node's widget out while the player plays by touch: for hints of keys that a finger has no use for.
void HideFromFingers(Node& node);

}  // namespace forecourt
