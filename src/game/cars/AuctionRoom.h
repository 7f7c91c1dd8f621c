#pragma once

#include "engine/scene/Behaviour.h"
#include "game/cars/CarAuctionManager.h"

namespace forecourt {

class Car;
class Element;
class Label;

/// One of the hall's rooms, which holds a car behind its door until its turn, and the board over it that tells the
/// last bid and bidder. It knows what the bidders will give for its car.
class AuctionRoom final : public Behaviour {
public:
    Ref<Car> car;
    /// The player won this car, for `buyPrice`.
    bool isWinPlayer = false;
    float buyPrice = 0;
    Ref<Node> carSpawnPoint, carShowPoint, carExitPoint;
    /// Scaled down to open.
    Ref<Node> door;
    /// The board: the last bid and who made it, or what the room is about.
    Ref<Label> lastBidText, lastPlayerText;
    /// The status lamp.
    Ref<Element> auctionState;
    Ref<Node> rareEffects;
    bool isRareCar = false;

    CarAuctionManager::PeopleType peopleType = CarAuctionManager::PeopleType::None;
    float startValue = 0, marketValue = 0, currentValue = 0;
    /// What bidders of each appetite go up to.
    float midValue = 0, hardValue = 0, veryHardValue = 0;
    /// What the bidders go up to for this car.
    float aiLastBid = 0;

    /// Draws the values for this car, from its market value, and its bidders' ceiling.
    void Setup(CarAuctionManager::PeopleType type, Car& shown);
    void Reset();
};

}  // namespace forecourt
