#pragma once

#include <string_view>

#include "game/cars/Car.h"

namespace forecourt {

/// A car standing on show until it is handed over, as a reward or to the winner of an auction: its parts and fuel are
/// those of its record, nobody sells it, and it is held still.
class CarRewardState : public CarStateBase {
public:
    using CarStateBase::CarStateBase;

    void OnEnter() override;

protected:
    /// The analytics event sent when a car enters this state, if any.
    virtual std::string_view EnteredEvent() const = 0;
    /// Makes the car the player's at that recorded price, lets it move, and sends `event` when there is one. False,
    /// and nothing changed, when the car is no longer waiting in this state.
    bool HandOver(float value, std::string_view event);
};

}  // namespace forecourt
