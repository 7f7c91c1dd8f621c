/*
 * Plays a car auction from the evening before it until the car won is the player's. Both tests go
 * in the same way: ToTheSale returns the cash left when bidding opens, and OutbidTheFloor bids
 * until the first lot is decided. One test then sits out the sale and drives the car away, the
 * other restarts the game while the sale is still on.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Scenes.h"
#include "game/cars/AuctionRoom.h"
#include "game/cars/Car.h"
#include "game/cars/CarAuctionManager.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int tuesday = 2, savings = 1'000'000;
constexpr float ticket = 250;

CarAuctionManager& Hall() { return *Scenes::Find<CarAuctionManager>(); }
Vec3 AtTheHall(Vec3 point) { return plan::origin + plan::auctionHall.ToTown(point); }

/// From Tuesday evening: a night's sleep, a ticket on Wednesday morning, a seat, and the sale brought forward with
/// the video, until the first car is open to bids. The cash left then.
double ToTheSale(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    EXPECT_EQ(EventManager::TimeEvents().TimeManager()->DayName(), Day::Wednesday);
    player.WaitUntil("the town", [&] { return player.Shows("auction notice"); }, 10);
    EXPECT_TRUE(player.Reads("Car auction today at"));

    player.RideBusTo(Stop::CarMarket);
    // The fare is measured, not assumed. Had the ride cost 10, the ticket would have to leave
    // exactly 999,740.
    const double fare = savings - player.Cash();
    player.WalkToAndUse("ticket seller");
    EXPECT_TRUE(player.Reads("Ticket bought"));
    EXPECT_EQ(player.Cash(), savings - fare - ticket);
    player.WalkToAndUse("auction seat");
    EXPECT_TRUE(player.Shows("auction panel"));
    EXPECT_TRUE(player.Reads("The sale begins in"));
    player.Press("skip video");
    player.WatchVideo();
    player.WaitUntil("bidding on the first car", [&] { return player.CanPress("bid 0"); }, 30);
    return player.Cash();
}

/// Bids the largest step whenever the floor has bid, until the first car is knocked down.
const AuctionRoom& OutbidTheFloor(Robot& player) {
    // Bound to the first room itself, so the result still tells of the first lot after roomIndex
    // has moved on.
    const AuctionRoom& room = *Hall().rooms.front();
    // Ends when the hall goes on to the next lot or closes. Who won is left to the caller, who
    // reads isWinPlayer.
    while (Hall().roomIndex == 0 && Hall().isOpenToday) {
        if (player.CanPress("bid 3")) {
            player.Press("bid 3");
            EXPECT_FALSE(player.CanPress("bid 0")) << "the floor bids next";
        }
        player.Wait(.1f);
    }
    return room;
}

TEST(Play, Auction) {
    Robot player(SavedGame().Day(tuesday).Clock(19).Cash(savings));
    const double seated = ToTheSale(player);
    const AuctionRoom& room = OutbidTheFloor(player);
    ASSERT_TRUE(room.isWinPlayer);
    const float price = room.buyPrice;
    Car& car = *room.car;
    // Fare and ticket are already gone from seated, so the price is the whole difference.
    EXPECT_NEAR(player.Cash(), seated - price, 1);

    // The robot bids on nothing more while the other lots pass, so the same sum afterwards rules
    // out a second charge at the close.
    player.WaitUntil("the end of the sale", [] { return !Hall().isOpenToday; }, 400);
    EXPECT_FALSE(player.Shows("auction panel"));
    EXPECT_NEAR(player.Cash(), seated - price, 1) << "paid once";
    const Office& office = *EventManager::OfficeEvents().Office();
    EXPECT_NE(std::ranges::find(office.allCars, Ref<Car>(car)), office.allCars.end());
    const Vec3 collected = player.Root().At("collect lot 1").Position();
    EXPECT_LT(glm::distance(car.GetNode().Position(), collected), .5f);

    // Stops 3 to the side, since the car stands on the collecting spot itself.
    player.WalkTo(collected + Vec3(3, 0, 0));
    player.GetInto(car);
    player.DriveTo(AtTheHall({-14, 0, 4}));
    EXPECT_GT(glm::distance(car.GetNode().Position(), collected), 10);
}

TEST(Play, ACarWonAtTheAuctionIsKeptByAGameSavedBeforeTheSaleEnds) {
    Robot player(SavedGame().Day(tuesday).Clock(19).Cash(savings));
    const double seated = ToTheSale(player);
    const AuctionRoom& room = OutbidTheFloor(player);
    ASSERT_TRUE(room.isWinPlayer);
    const float price = room.buyPrice;
    // Name, price and place are copied before the restart, because references into the old hall
    // must not be used after it. The office is looked up afresh for the same reason.
    const std::string name = room.car->carData.GetName();
    const Vec3 collected = player.Root().At("collect lot 1").Position();
    // With the sale already over, the restart would no longer test a save made in the middle of
    // it.
    ASSERT_TRUE(Hall().isOpenToday);

    player.RestartGame();
    EXPECT_NEAR(player.Cash(), seated - price, 1);
    const Office& office = *EventManager::OfficeEvents().Office();
    ASSERT_EQ(office.allCars.size(), 1u);
    const Car& kept = *office.allCars.front();
    EXPECT_EQ(kept.carData.GetName(), name);
    EXPECT_FLOAT_EQ(kept.carData.buyPrice, price);
    EXPECT_LT(glm::distance(Flat(kept.GetNode().Position()), Flat(collected)), .5f);
}

}  // namespace
}  // namespace forecourt
