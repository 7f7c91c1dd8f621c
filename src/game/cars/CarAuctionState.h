#pragma once

#include "game/cars/CarRewardState.h"

namespace forecourt {

/// Shown in an auction room, until it is knocked down to the player or taken away.
class CarAuctionState final : public CarRewardState {
public:
    using CarRewardState::CarRewardState;

    /// Makes the car the player's at the price of the hammer, which the hall has taken already: it counts towards the
    /// day's spending and its tax. False, and nothing changed, when the car is no longer on show.
    bool OnBuy(float v);

private:
    std::string_view EnteredEvent() const override { return {}; }
};

}  // namespace forecourt
