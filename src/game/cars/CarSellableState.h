#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// Posted for sale by the player.
class CarSellableState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
