#pragma once

#include "engine/math/Math.h"
#include "support/SavedGame.h"

namespace forecourt {

/// A point of the dealership's lot, given in the lot's own space, where it stands in the town.
Vec3 OnTheLot(Vec3 point);

/// Late morning with 5,000 in cash and a tablet, and a tidy car on the lot whose tank is at 30, the player beside it.
SavedGame DryCarAndTablet();

}  // namespace forecourt
