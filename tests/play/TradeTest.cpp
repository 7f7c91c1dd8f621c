/*
 * Plays one whole trade through the robot's input: a car is bought, driven into the lot, posted
 * for sale, sold to a walk-in buyer and accounted for at bedtime. The stages run in one world and
 * build on each other, so their order is fixed, and states that later stages rest on are asserted
 * rather than merely expected. The two prices, read just before their deals are closed, are what
 * the cash, the daily totals, the tax and the evening figures are checked against.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSettings.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/KellHelper.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTown(float x, float z) { return plan::origin + Vec3(x, 0, z); }
const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }
const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }

// The manager writes its state into a fresh save record and the tax is read back from there, so
// this is the figure a saved game would hold.
int CarTaxToCome() {
    GameData saved;
    EventManager::TaxEvents().TaxManager()->Save(saved);
    return saved.taxSave.noAddedCarTax;
}

}  // namespace

TEST(Play, BuyAndSell) {
    constexpr double savings = 120'000;
    Robot player(SavedGame().Cash(savings).Clock(8).At(OnTheLot({-20, 0, 4})));

    // A seller by the kerb across from the lot.
    Car* found = nullptr;
    // The condition stores the car as it looks, so the wait ends with the pointer already set to
    // the car that satisfied it.
    player.WaitUntil(
        "a car on offer across the road", [&] { return (found = CarAcrossTheRoad(player)) != nullptr; }, 30);
    Car& car = *found;
    const CarBuyingArea& seller = *car.carSettings->carSeller->Get<CarBuyingArea>();
    player.WalkToAndUse(seller.GetNode());
    player.WaitUntil("the seller names a price", [&] { return player.CanPress("buy"); }, 10);
    const float paid = seller.GetData().customerSellPrice;
    ASSERT_LE(paid, savings);
    player.Press("buy");
    player.WaitUntil("the car is ours", [&] { return car.carStates.isBuying; }, 3);
    player.WaitUntil("the walk goes on", [&] { return player.Root().At("Player").IsActive(); }, 3);
    EXPECT_NEAR(player.Cash(), savings - paid, .01);
    EXPECT_EQ(TheOffice().allCars.size(), 1u);

    // Into the lot by its west gate and under the carport.
    player.GetInto(car);
    player.DriveThrough(
        {InTown(-24, 29.2f), InTown(-18, 26), InTown(-17, 18), InTown(-15, 11), InTown(-16, 5), InTown(-22.5f, 3)}, 12);
    player.GetOut();
    player.Wait(.5f);
    ASSERT_TRUE(car.carStates.inGarage) << "parked at " << car.GetNode().Position().x << ", "
                                        << car.GetNode().Position().z;

    // Posted at the office computer.
    const float asking = std::round(paid * 1.6f);
    player.WalkTo(OnTheLot(plan::dealership.FromTown({}) + Vec3(-3, 0, 3.5f)));
    player.WalkToAndUse("office computer");
    player.Press("site");
    player.Press("car 0");
    player.Press("price");
    player.Type(std::to_string(static_cast<int>(asking)));
    player.Press("post");
    ASSERT_TRUE(car.carStates.isSelling);
    EXPECT_FLOAT_EQ(car.carData.sellPrice, asking);
    player.TapKey("escape");
    player.TapKey("escape");
    player.Wait(1);

    // Opened for buyers, and one walks in.
    player.WalkToAndUse("open board");
    ASSERT_TRUE(TheOffice().isOpen);
    player.WaitUntil("a buyer comes", [] { return !CustomerManager::Instance()->customers.empty(); }, 900);
    const Customer& buyer = *CustomerManager::Instance()->customers.front();
    player.WaitUntil("the buyer waits at the car", [&] { return buyer.isInteractable; }, 120);
    player.WalkToAndUse("buyer");
    player.WaitUntil("the buyer names a price", [&] { return player.CanPress("sell"); }, 15);
    // Copied out before the sale, since the checks on cash, earnings and tax need the figure once
    // the deal is done.
    const float offered = buyer.data.tradePrice;
    EXPECT_LE(offered, asking);
    player.Press("sell");
    player.WaitUntil("the car is sold", [&] { return TheOffice().allCars.empty(); }, 10);

    // With 5,000 paid and 7,000 offered, 120,000 becomes 122,000.
    EXPECT_NEAR(player.Cash(), savings - paid + offered, .01);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SaveID::DailySpend), paid);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SaveID::DailyEarning), offered);
    const double ratio = DataContainer::Get().taxConfig.carTaxRatio;
    // The ratio is a percentage taken on both sides of the trade: at 10, buying for 5,000 and
    // selling for 7,000 makes 1,200. Each price is widened first, so that the sum is not rounded
    // to a float.
    EXPECT_EQ(CarTaxToCome(), KellHelper::Whole(ratio * (double{paid} + double{offered}) / 100));

    // The day's figures, at bedtime.
    player.WaitUntil(
        "bedtime", [] { return Clock().Clock() >= DataContainer::Get().timeConfig.minimumSleepTime; }, 400);
    player.WalkToAndUse("container bed");
    const auto money = [](double amount) { return KellHelper::GetFormatWithDollar(KellHelper::Whole(amount)); };
    player.WaitUntil("the day's figures", [&] { return player.Reads(money(offered - paid)); }, 5);
    EXPECT_TRUE(player.Reads(money(paid)));
    EXPECT_TRUE(player.Reads(money(offered)));
}

}  // namespace forecourt
