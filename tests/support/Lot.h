#pragma once

#include "engine/math/Math.h"
#include "support/SavedGame.h"

namespace forecourt {

class Car;
class Robot;

/// A point of the dealership's lot, given in the lot's own space, where it stands in the town.
Vec3 OnTheLot(Vec3 point);

/// Late morning with 5,000 in cash and a tablet, and a tidy car on the lot whose tank is at 30, the player beside it.
SavedGame DryCarAndTablet();

/// The car that the kerbside spawner has put across the road from the lot's west gate, once it is there.
Car* CarAcrossTheRoad(Robot& player);

}  // namespace forecourt
