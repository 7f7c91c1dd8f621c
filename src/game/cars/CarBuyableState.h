#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// Offered by a seller in the street or at the market.
class CarBuyableState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
