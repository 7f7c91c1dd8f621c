#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// The seasonal reward car, locked in its case.
class CarHalloweenState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
