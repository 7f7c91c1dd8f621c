#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CarBuyPanel;

/// The talk with a seller: the car's sheet and damage at the left, the chat and the choices at the right, and the
/// inspection report over it all when one is read.
Widget BuyScreen(CarBuyPanel& panel);
/// What covers the screen while an inspected car is taken away and brought back.
Widget InspectionFade();

}  // namespace forecourt
