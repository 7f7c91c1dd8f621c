#pragma once

#include "game/cars/CarRewardState.h"

namespace forecourt {

/// The luxury car, waiting for the player who buys the house.
class CarLuxuryState final : public CarRewardState {
public:
    using CarRewardState::CarRewardState;

    /// Hands the car over. Saving is the caller's.
    bool OnOpenCase();

private:
    std::string_view EnteredEvent() const override { return "Rolls_Royce_Car_Entered"; }
};

}  // namespace forecourt
