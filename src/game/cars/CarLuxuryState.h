#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// The luxury reward car on show.
class CarLuxuryState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;
};

}  // namespace forecourt
