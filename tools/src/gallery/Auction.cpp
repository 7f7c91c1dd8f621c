#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarAuctionManager.h"
#include "game/core/TimeManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int wednesday = 3;

Vec3 AtTheHall(Vec3 point) { return plan::origin + plan::auctionHall.ToTown(point); }

/// A sale under way, seen from the player's seat: the crowd in the rows, a car out on the stage, and the bidding
/// screen with the bids open.
const Moment sale("auction", [] {
    Robot player(SavedGame().Day(wednesday - 1).Clock(19).Cash(80'000).At(AtTheHall({14, 0, 2})));
    // The morning of the sale day, with the hall set up as the clock finds it at dawn.
    CarAuctionManager& hall = *Scenes::Find<CarAuctionManager>();
    hall.TimeControl({.day = Day::Wednesday, .totalDay = wednesday, .clock = 7, .infoType = DayInfo::InfoType::Day});
    hall.AddPeopleToAuction();
    player.WalkToAndUse("ticket seller");
    player.WalkToAndUse("auction seat");
    player.Press("skip video");
    player.WatchVideo();
    player.WaitUntil("bidding is open on the first car", [&] { return hall.isCarStart && hall.isWaitingPlayer; }, 30);
    player.Press("bid 1");
    player.WaitUntil("the floor answers", [&] { return hall.isWaitingPlayer; }, 10);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
