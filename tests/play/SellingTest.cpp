/*
 * Sells one car from the saved game to a walk-in buyer, from opening the office to haggling over
 * the price. The sale is then checked in three places that must agree on the countered price: the
 * cash, the day's earnings and the tax due. Each wait gates the next step, since the buyer has to
 * arrive, open the door and reach the car before talking.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeDoor.h"
#include "support/Robot.h"
#include "support/SavedGame.h"

namespace forecourt {
namespace {

// Turns a point in the dealership's own coordinates into a place in the world.
Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

/// A car in the garage, under the carport at the end of the lot, posted for sale at that price.
SavedGame CarOnSale(float askingPrice) {
    // The saved game keeps each car as JSON, so the price is set by parsing the entry just added,
    // changing it and writing it back.
    SavedGame game;
    game.OwnedCar("Honrda Viciv", Lot({-25.8f, 0, -22}), plan::east);
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    car->sellPrice = askingPrice;
    game.data.officeData.carsData.back() = ToJson(*car);
    return game;
}

}  // namespace

TEST(Play, SellToABuyer) {
    constexpr int cash = 1'000;
    constexpr float askingPrice = 40'000;
    // The single skill point pays for the haggling skill unlocked below.
    Robot player(CarOnSale(askingPrice).Cash(cash).Clock(8).SkillPoints(1).At(plan::origin + Vec3(-1, 0, 12)));
    player.Press("skills");
    player.Press("sellHaggle");
    player.Press("unlock");
    player.TapKey("escape");

    player.WalkToAndUse("open board");
    const Office& office = *EventManager::OfficeEvents().Office();
    ASSERT_TRUE(office.isOpen);
    EXPECT_TRUE(player.Reads("open"));

    const Node& door = player.Root().At("office door");
    player.WaitUntil("a buyer comes", [] { return !CustomerManager::Instance()->customers.empty(); }, 900);
    EXPECT_TRUE(player.Shows("customer notice"));
    const Customer& buyer = *CustomerManager::Instance()->customers.front();
    player.WaitUntil("the buyer opens the door", [&] { return door.Get<OfficeDoor>()->isOpen; }, 60);
    player.WaitUntil("the buyer waits at the car", [&] { return buyer.isInteractable; }, 90);

    player.WalkToAndUse("buyer");
    player.WaitUntil("the buyer names a price", [&] { return player.Shows("sell"); }, 15);
    // Copied before the haggle, so the counter rests on the buyer's first figure.
    const float offered = buyer.data.tradePrice;
    // As far over the buyer's offer as a haggler without the margin skills can go.
    const int counter = static_cast<int>(std::floor(std::min(offered * 1.07f, askingPrice)));
    player.Press("haggle");
    player.Press("counter offer");
    player.Type(std::to_string(counter));
    player.Press("offer");
    player.WaitUntil("the car is sold", [&] { return office.allCars.empty(); }, 10);

    EXPECT_EQ(player.Cash(), cash + counter);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SaveID::DailyEarning), static_cast<float>(counter));
    GameData saved;
    EventManager::TaxEvents().TaxManager()->Save(saved);
    // Dividing by 100.0 keeps the fraction for rounding: a price of 32,130 gives 642.6, so 643.
    EXPECT_EQ(saved.taxSave.noAddedCarTax, std::round(counter * 2 / 100.0));  // 2 % of the price
    EXPECT_FALSE(player.Shows("car sale"));
}

}  // namespace forecourt
