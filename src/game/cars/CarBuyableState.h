#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// Offered by a seller in the street or at the market: a fresh record each time, the seller beside the car, and the
/// purchase that makes it the player's.
class CarBuyableState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;

    /// The record made on entering, which the car holds too.
    CarData carData;

    void OnEnter() override;
    /// The player pays `v` and owns the car. It happens whole or not at all: false, and nothing changed, when the car
    /// is no longer on offer or the cash is short.
    bool OnBuy(float v);
    // A reward car is taken over from its reward state, without paying or counting it as spending.
    bool OnBuyDaily(float v);
    bool OnBuyJunk(float v);
    bool OnBuyLuxury(float v);
    /// A car knocked down at the auction, whose price the hall has taken: it counts as spending all the same.
    bool OnBuyAuction(float v);
    /// The player has begun to talk to the seller: the dialogue opens in place of the walker.
    void StartTalkSeller();
    /// The talk ended without a purchase.
    void EndTalkSeller();
    /// Whether the car may still be bought.
    bool IsOnOffer() const;

private:
    void BuyableEnter();
    /// What every take-over of a car waiting in state `from` does. One bought from a seller (`from` Buyable) is paid
    /// for: the cash, the day's spending, the tax and the tutorial step. One from the auction counts its spending and
    /// tax only.
    bool TakeOver(float v, Car::ID from);
};

}  // namespace forecourt
