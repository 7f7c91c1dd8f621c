#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class BeerHand;
class DrunkManager;
class UI_Manager;

/// While the beer is in hand: what is left in the bottle, and the touch button that drinks from it.
Widget BeerControls(UI_Manager& ui, BeerHand& beer);
/// While the player sits in the bar: the control that stands him up.
Widget StandUpButton(Callback standUp);
/// The darkened edges of a drunk's view, over the world and under the sights.
Widget DrunkVignette(DrunkManager& drunk);

}  // namespace forecourt
