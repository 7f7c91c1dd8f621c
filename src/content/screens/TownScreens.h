#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class BuyHousePanel;
class HomelessPanel;
class WaypointPanel;

Widget HouseOffer(BuyHousePanel& panel);
Widget HomelessScreen(HomelessPanel& panel);
/// It wants a canvas that covers the whole window.
Widget WaypointMarker(WaypointPanel& panel);

}  // namespace forecourt
