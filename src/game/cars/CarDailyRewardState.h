#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// The daily reward car on its platform.
class CarDailyRewardState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
