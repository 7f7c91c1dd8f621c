#include "Moment.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarAuctionManager.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int tuesday = 2;

/// From Tuesday evening: a night's sleep, a ticket on Wednesday morning, and a seat in the hall.
void ToTheSeat(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    player.RideBusTo(Stop::CarMarket);
    player.WalkToAndUse("ticket seller");
    player.WalkToAndUse("auction seat");
}

/// Seated long before the sale's hour: the time left until the first car, and the video that brings it forward.
const Moment waiting("auction-waiting", [] {
    Robot player(SavedGame().Day(tuesday).Clock(19).Cash(80'000));
    ToTheSeat(player);
    player.WaitUntil("the hall's countdown", [&] { return player.Reads("The sale begins in"); }, 5);
    player.Wait(1);
    return Screenshot(player);
});

/// A sale under way at its hour, seen from the player's seat: the crowd in the rows, the second car out on the stage,
/// and the bidding screen once the player has bid and the floor has answered.
const Moment sale("auction", [] {
    Robot player(SavedGame().Day(tuesday).Clock(19).Cash(80'000));
    ToTheSeat(player);
    // The hall fills through the morning until the sale's hour.
    const CarAuctionManager& hall = *Scenes::Find<CarAuctionManager>();
    player.WaitUntil("bidding on the second car", [&] { return hall.roomIndex == 1 && player.CanPress("bid 1"); }, 800);
    player.Press("bid 1");
    player.WaitUntil("the floor answers", [&] { return hall.isWaitingPlayer; }, 10);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
