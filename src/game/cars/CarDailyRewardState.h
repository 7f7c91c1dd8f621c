#pragma once

#include "game/cars/CarRewardState.h"

namespace forecourt {

/// The car won on the daily-rewards calendar, on its platform in the square.
class CarDailyRewardState final : public CarRewardState {
public:
    using CarRewardState::CarRewardState;

    /// Hands the car over at the value of its model and saves the game. False when its name is none of the four
    /// prize cars', and it stays on show.
    bool OnOpenCase();

private:
    std::string_view EnteredEvent() const override { return "Daily_reward_Car_Entered"; }
};

}  // namespace forecourt
