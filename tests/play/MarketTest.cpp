/*
 * Plays a market Tuesday from nine in the morning through to the Wednesday after it. Cars are
 * counted as children of a spawner's points: when the game has loaded, at the open market and
 * again after the night. The bus, the bed and the next-day button carry the player from one moment
 * to the next, so the steps depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/cars/BuyCarSpawner.h"
#include "game/cars/Car.h"
#include "game/cars/CarTradeArea.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/TimeManager.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int tuesday = 2, marketBays = 24;

const Node& Stalls() { return Scenes::Root().At("market stalls"); }

int CarsOn(const CarSpawnerBase& spawner) {
    int standing = 0;
    // A car counts while it is a child of a spawn point. Taking the base class lets one count
    // serve the market, the street sellers and the kerb cars.
    for (const Ref<Node>& point : spawner.spawnPoints) standing += static_cast<int>(point->Children().size());
    return standing;
}

TEST(Play, MarketDay) {
    Robot player(SavedGame().Day(tuesday).Clock(9));
    const CarTradeArea& market = *Scenes::Find<CarTradeArea>();
    // The loading screen stays up while the first cars are set out, and the morning waits for it.
    EXPECT_GE(CarsOn(market), 2);
    EXPECT_NEAR(EventManager::TimeEvents().TimeManager()->Clock(), 9, .05);
    EXPECT_TRUE(player.Shows("market notice"));
    EXPECT_TRUE(player.Reads("The car market is open today"));

    player.RideBusTo(Stop::CarMarket);
    player.WalkTo("market centre");
    // The full count of 24 has to wait for isOpenToday, since two cars are enough when loading
    // ends.
    player.WaitUntil("every bay to have its car", [&] { return market.isOpenToday; }, 90);
    EXPECT_TRUE(Stalls().IsActive());
    EXPECT_EQ(CarsOn(market), marketBays);
    for (const Ref<Node>& bay : market.spawnPoints) {
        const Car* car = bay->Children().front()->Get<Car>();
        ASSERT_TRUE(car) << bay->name;
        EXPECT_TRUE(car->GetNode().IsActive()) << bay->name;
        EXPECT_EQ(car->CurrentStateID(), Car::ID::Buyable) << bay->name;
        EXPECT_LT(glm::distance(car->GetNode().Position(), bay->Position()), 1) << bay->name;
    }
    // The street sellers and the cars by the kerbs are out as on any morning.
    EXPECT_GE(CarsOn(*Scenes::Find<BuyCarSpawner>()), 4);
    EXPECT_GE(CarsOn(*Scenes::Find<TownCarSpawner>()), 3);

    player.RideBusTo(Stop::Container);
    player.WalkToAndUse("container bed");
    player.Press("sleep video");
    player.WatchVideo();
    player.Press("next day");
    EXPECT_EQ(EventManager::TimeEvents().TimeManager()->DayName(), Day::Wednesday);
    EXPECT_FALSE(player.Shows("market notice"));
    EXPECT_FALSE(Stalls().IsActive());
    // Both records must be clear: no car left under a bay, and none in the spawner's own list.
    EXPECT_EQ(CarsOn(market), 0);
    EXPECT_TRUE(market.cars.empty());
}

}  // namespace
}  // namespace forecourt
