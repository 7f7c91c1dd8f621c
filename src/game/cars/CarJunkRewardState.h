#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// A junkyard reward car or carrier truck on show.
class CarJunkRewardState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
