#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class HalloweenCarCase;
class PumpkinSpawner;

/// On the HUD while the hunt runs: the gifts found out of all of them.
Widget GiftCounter(PumpkinSpawner& spawner);
/// The rabbit's offer: a video starts the hunt for the car in the case.
Widget GiftHuntOffer(PumpkinSpawner& spawner, HalloweenCarCase& carCase);

}  // namespace forecourt
