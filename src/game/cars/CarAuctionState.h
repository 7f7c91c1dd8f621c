#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// Shown in an auction room.
class CarAuctionState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
