#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CarrierTruckUnlock;

/// The computer's page on which the carrier truck is earned with videos: the truck, its lock or its claimed sign, how
/// many videos are watched, and the offer of the next one.
Widget CarrierTruckPage(CarrierTruckUnlock& card);

}  // namespace forecourt
