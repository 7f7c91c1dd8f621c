#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CarSellPanel;

/// The talk with a buyer: the car's sheet and damage at the left, the chat and the choices at the right.
Widget SellScreen(CarSellPanel& panel);

}  // namespace forecourt
