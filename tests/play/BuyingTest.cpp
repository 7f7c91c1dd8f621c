/*
 * Plays one purchase from a dishonest seller, from the first word to the car standing in the
 * player's garage list. A helper picks a car whose claims differ visibly from the truth, and the
 * test then asks for an inspection, pages through the report and goes back to the talk, where the
 * price must have dropped. The steps build on each other: the fee is taken before the report, and
 * the last cash check counts both fee and price.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "game/cars/BuyCarSpawner.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/office/Office.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

CarBuyPanel& Talk() { return *UI_Manager::Instance()->carBuyPanel; }

/// A seller on North Road whose lie an inspection can catch: one who has made the car look better than it is.
const CarBuyingArea* LyingSeller(Robot& player) {
    // Empty entries are skipped, and so are cars in a state other than Buyable.
    for (const Ref<Car>& car : player.Root().At("street seller spawner").Get<BuyCarSpawner>()->cars) {
        if (!car || car->CurrentStateID() != Car::ID::Buyable) continue;
        const CarBuyingArea* seller = car->carSettings->carSeller->Get<CarBuyingArea>();
        const CarData &real = seller->data, &claimed = seller->newData;
        // Being marked a liar is not enough. The seller's claim in newData must also differ from
        // the truth in data by mileage, damage or kits, or the report would have nothing to show.
        if (seller->isLiar && (claimed.mileage != real.mileage || claimed.damageValue != real.damageValue ||
                               claimed.currentKits != real.currentKits))
            return seller;
    }
    return nullptr;
}

}  // namespace

TEST(Play, CatchALiar) {
    constexpr int savings = 60'000;
    Robot player(
        SavedGame().Cash(savings).Skills({"showDamage"}).Clock(9).At(plan::origin + Vec3(0, 0, plan::northRoad)));
    const CarBuyingArea* liar = nullptr;
    // The condition stores what it finds, so the pointer is set as soon as the wait succeeds.
    player.WaitUntil("the sellers are out", [&] { return (liar = LyingSeller(player)) != nullptr; }, 40);
    const CarBuyingArea& seller = *liar;
    Car& car = *seller.car;
    // Copied now, because the inspection moves the car and the test later checks that it came back
    // here.
    const Vec3 aisle = car.GetNode().Position();
    const float claimed = seller.newData.customerSellPrice, real = seller.data.customerSellPrice;
    // Without a gap between the two prices, the later checks could not tell an honest price from a
    // claimed one.
    ASSERT_GT(claimed, real);

    player.WalkToAndUse(seller.GetNode());
    player.WaitUntil("the seller names the price", [&] { return player.CanPress("buy"); }, 10);
    EXPECT_TRUE(player.Reads("Seller"));
    EXPECT_FLOAT_EQ(Talk().price, claimed);
    EXPECT_FALSE(player.Root().At("Player").IsActive()) << "the seller's camera has taken over";

    player.Press("inspect");
    // The fee is a tenth of the claimed price, not of the real one: a claim of 20,000 costs 2,000
    // and leaves 58,000 of the savings.
    const double fee = claimed * 10 / 100;
    EXPECT_NEAR(player.Cash(), savings - fee, 1);
    player.Press("code");
    player.Type(seller.data.specialID);
    player.Press("send for inspection");
    player.WaitUntil("the report", [&] { return player.Shows("inspection report"); }, 6);
    const Node& bay = player.Root().At("inspected car");
    EXPECT_LT(glm::distance(car.GetNode().Position(), bay.Position()), .5f) << "the car is at the inspection bay";
    player.TapKey("escape");
    EXPECT_TRUE(player.Shows("inspection report")) << "escape waits for the report to be read";
    // The difference may be on any of the four pages looked at, this one and the three that
    // follow, so one hit is kept through the loop.
    bool differs = player.Reads("Differs");
    for (int page = 0; page < 3; ++page) {
        player.Press("next page");
        differs |= player.Reads("Differs");
    }
    EXPECT_TRUE(differs);
    EXPECT_TRUE(player.Reads("FAILED"));
    player.Press("back to talk");

    player.WaitUntil("the seller owns up", [&] { return player.CanPress("buy"); }, 10);
    EXPECT_TRUE(seller.foundLie);
    EXPECT_FLOAT_EQ(Talk().price, real);
    EXPECT_LT(glm::distance(car.GetNode().Position(), aisle), .5f) << "the car is back where it stood";
    player.Press("buy");
    player.WaitUntil("the car is ours", [&] { return car.carStates.isBuying; }, 3);
    player.WaitUntil("the walk goes on", [&] { return player.Root().At("Player").IsActive(); }, 3);

    // With a claim of 20,000 and a real price of 15,000, 60,000 - 2,000 - 15,000 leaves 43,000.
    // The fee is not given back.
    EXPECT_NEAR(player.Cash(), savings - fee - real, 1);
    EXPECT_FLOAT_EQ(car.carData.buyPrice, real);
    const Office& office = *EventManager::OfficeEvents().Office();
    EXPECT_NE(std::ranges::find(office.allCars, Ref<Car>(car)), office.allCars.end());
    EXPECT_FALSE(car.carSettings->carSeller->IsActive());
}

}  // namespace forecourt
