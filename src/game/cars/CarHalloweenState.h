#pragma once

#include "game/cars/CarRewardState.h"

namespace forecourt {

/// The gift hunt's car, locked in its case: on show like a reward car until the rabbit opens the case.
class CarHalloweenState final : public CarRewardState {
public:
    using CarRewardState::CarRewardState;

    /// Makes the car the player's, free, and lets it move. It stays in this state until something else moves it on.
    /// False, and nothing changed, when it is no longer locked in its case. Saving is the caller's, which stores the
    /// case's mark in the same write.
    bool OnOpenCase();

private:
    std::string_view EnteredEvent() const override { return {}; }
};

}  // namespace forecourt
