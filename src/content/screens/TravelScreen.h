#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class TravelPanel;

/// The map with the bus stops, the choice of fare, and the ride.
Widget TravelScreen(TravelPanel& panel);

}  // namespace forecourt
