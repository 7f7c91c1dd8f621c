#pragma once

#include "game/cars/CarRewardState.h"

namespace forecourt {

/// The junkyard's reward car, or the carrier truck, on show at the yard.
class CarJunkRewardState final : public CarRewardState {
public:
    static constexpr float rewardCarValue = 4'320'000, carrierTruckValue = 270'000;

    using CarRewardState::CarRewardState;

    /// Hands the reward car over. Saving is the caller's, which stores its own mark in the same write.
    bool OnOpenCase();
    bool OnOpenCaseCarrierTruck();

private:
    std::string_view EnteredEvent() const override;
};

}  // namespace forecourt
