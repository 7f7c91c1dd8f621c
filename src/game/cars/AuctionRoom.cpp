/*
 * Turns a car's market value into an opening price and the ceilings its bidders go to.
 */
#include "game/cars/AuctionRoom.h"

#include "engine/scene/Random.h"
#include "game/cars/Car.h"

namespace forecourt {
namespace {

/// `value` moved by a percentage drawn between the two.
float MovedBy(float value, float leastPercent, float mostPercent) {
    // A value of 10,000 between -28 and -22 gives 7,200 to 7,800.
    return value + value * Random().Range(leastPercent, mostPercent) / 100;
}

}  // namespace

void AuctionRoom::Setup(CarAuctionManager::PeopleType type, Car& shown) {
    using enum CarAuctionManager::PeopleType;
    car = shown;
    peopleType = type;
    marketValue = shown.carData.marketValue;
    // The bands do not overlap, so for a positive market value start, mid, hard and very hard
    // always rise in that order.
    startValue = currentValue = MovedBy(marketValue, -28, -22);
    midValue = MovedBy(marketValue, -14, -10);
    hardValue = MovedBy(marketValue, -3, 3);
    veryHardValue = MovedBy(marketValue, 5, 15);
    if (type == Mid) aiLastBid = midValue;
    if (type == Hard) aiLastBid = hardValue;
    if (type == VeryHard) aiLastBid = veryHardValue;
}

// Clears only the type and the figures; the car, `isWinPlayer` and `buyPrice` stay.
void AuctionRoom::Reset() {
    peopleType = CarAuctionManager::PeopleType::None;
    startValue = marketValue = currentValue = midValue = hardValue = veryHardValue = aiLastBid = 0;
}

}  // namespace forecourt
