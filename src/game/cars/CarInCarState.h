#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// The player drives the car.
class CarInCarState final : public CarStateBase {
public:
    static constexpr float seatedSeconds = .1f;

    using CarStateBase::CarStateBase;

    void OnEnter() override;
};

}  // namespace forecourt
