#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CarAuctionPanel;

/// The seated player's screen at the auction: before the sale the time to it and a video that starts it at once;
/// during it the car's sheet and damage at the left, and at the right its values, the time to the hammer and the
/// four bids.
Widget AuctionScreen(CarAuctionPanel& panel);

}  // namespace forecourt
