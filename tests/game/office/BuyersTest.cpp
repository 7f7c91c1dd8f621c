/*
 * Checks which buyer the office sends for, where buyers stand, which cars count as being in the
 * garage and how the reach warning is worded. Most tests start from a town at nine o'clock with
 * two cars on sale, replace the cars' lists of buyers through Plan and call UpdateSellCar, so that
 * the office chooses again. The hour matters: a buyer planned for 8.5 is already due, one for 16
 * is not.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeNavmeshControl.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Takes a place in the dealership's own coordinates and gives it in those of the town.
Vec3 Lot(float x, float z) { return plan::origin + plan::dealership.ToTown({x, 0, z}); }

/// Two cars in the garage, both on sale, at nine in the morning.
struct TwoCarsOnSale {
    // Declared first because the two references below are fetched from the running town, which has
    // to be built before them.
    Robot town;
    Office& office = *EventManager::OfficeEvents().Office();
    CustomerManager& buyers = *CustomerManager::Instance();

    static SavedGame Posted() {
        SavedGame game = SavedGame().Clock(9);
        for (const float z : {-25.f, -22.f}) {
            game.OwnedCar("Honrda Viciv", Lot(-25.8f, z), plan::east);
            // A saved car is kept as JSON text, so the price is set by reading the text, changing
            // the value and writing it back.
            Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
            car->sellPrice = 10'000;
            game.data.officeData.carsData.back() = ToJson(*car);
        }
        return game;
    }
    TwoCarsOnSale() : town(Posted()) { town.Wait(.5f); }

    CarSellableState& Sale(std::size_t n) const {
        return office.sellingCars.at(n)->StateOf<CarSellableState>(Car::ID::Sellable);
    }
    /// Replaces a car's plan with buyers at those hours.
    void Plan(std::size_t n, std::initializer_list<float> hours) const {
        CarSellableState& sale = Sale(n);
        sale.customerTimes.clear();
        for (const float hour : hours)
            sale.customerTimes.push_back({.car = sale.car, .comeTime = hour, .tradePrice = 8'000});
    }
};

}  // namespace

TEST(Buyers, TheOfficeSendsTheEarliestFirstBuyerOverEveryCarOnSale) {
    TwoCarsOnSale lot;
    ASSERT_EQ(lot.office.sellingCars.size(), 2u);
    // The number is the index of the car whose buyer is due, or -1 for none. Hour 12 on the second
    // car beats 14 on the first, a tie at 13 goes to the first car, and a car without buyers is
    // passed over.
    const struct {
        std::initializer_list<float> first, second;
        int due;
    } cases[] = {{{14, 15}, {12, 19}, 1}, {{13}, {13}, 0}, {{}, {16}, 1}, {{}, {}, -1}};
    for (const auto& c : cases) {
        lot.Plan(0, c.first);
        lot.Plan(1, c.second);
        lot.office.UpdateSellCar();
        EXPECT_EQ(lot.buyers.carSellableState, c.due < 0 ? nullptr : &lot.Sale(c.due)) << c.due;
        if (c.due >= 0) EXPECT_EQ(lot.buyers.sellingTime, lot.Sale(c.due).customerTimes.front().comeTime);
    }
}

TEST(Buyers, ABuyerDueWhileTheOfficeIsClosedIsDroppedAndTheNextIsChosen) {
    TwoCarsOnSale lot;
    ASSERT_FALSE(lot.office.isOpen);
    lot.Plan(0, {8.5f, 8.6f});
    lot.Plan(1, {16});
    lot.office.UpdateSellCar();
    // Two frames are enough to drop both overdue buyers, and the second car is then chosen without
    // another call to UpdateSellCar.
    lot.town.Frame();
    lot.town.Frame();
    EXPECT_TRUE(lot.buyers.customers.empty());
    EXPECT_TRUE(lot.Sale(0).customerTimes.empty());
    EXPECT_EQ(lot.buyers.carSellableState, &lot.Sale(1));

    // The same overdue hour with the office open brings a customer within one frame.
    lot.office.SetOpen(true);
    lot.Plan(0, {8.5f});
    lot.office.UpdateSellCar();
    lot.town.Frame();
    ASSERT_EQ(lot.buyers.customers.size(), 1u);
    EXPECT_TRUE(lot.buyers.customers[0]->data.car == lot.office.sellingCars[0]);
    EXPECT_TRUE(lot.town.Shows("customer notice"));
}

TEST(Buyers, ABuyerWaitsBesideTheCarAndNeverInsideIt) {
    TwoCarsOnSale lot;
    Car& car = *lot.office.sellingCars[0];
    std::vector<Bounds> body;
    // Triggers are left out, since they are not solid and a buyer may stand in one.
    for (const Collider* part : car.GetNode().GetAllInChildren<Collider>())
        if (!part->IsTrigger()) body.push_back(part->WorldBounds());
    ASSERT_FALSE(body.empty());
    for (int i = 0; i < 12; ++i) lot.buyers.Spawn({.car = car, .tradePrice = 8'000});
    ASSERT_EQ(lot.buyers.customers.size(), 12u);
    for (const Ref<Customer>& buyer : lot.buyers.customers) {
        const Vec3 spot = buyer->data.carTargetPoint;
        EXPECT_LE(glm::distance(spot, car.GetNode().Position()), CustomerManager::spotRadius * 2);
        // The spot is lifted to the middle height of each part, so only its place on the ground
        // decides whether it is inside.
        for (const Bounds& part : body)
            EXPECT_FALSE(part.Contains({spot.x, part.Centre().y, spot.z})) << spot.x << ", " << spot.z;
    }
}

TEST(Buyers, OnlyOwnedCarsUnderTheCarportAreInTheGarage) {
    Robot town(
        SavedGame().OwnedCar("Honrda Viciv", Lot(-25.8f, -22), plan::east).OwnedCar("Honrda Viciv", Lot(-8, -10)));
    town.Wait(.5f);
    const Office& office = *EventManager::OfficeEvents().Office();
    ASSERT_EQ(office.allCars.size(), 2u);
    EXPECT_TRUE(office.allCars[0]->carStates.inGarage);
    EXPECT_FALSE(office.allCars[1]->carStates.inGarage);
    EXPECT_FALSE(town.Shows("reach warning")) << "every car in the garage can be walked up to";
}

TEST(Buyers, TheReachWarningListsEachCutOffCarOnALineOfItsOwn) {
    // With no cars the text is empty, without the ending. Otherwise each name closes its own line
    // and the ending follows on the last.
    EXPECT_EQ(OfficeNavmeshControl::WarningText({}, " is out of reach"), "");
    EXPECT_EQ(OfficeNavmeshControl::WarningText({"Honrda Viciv", "Mizda Swift"}, " is out of reach"),
              "Honrda Viciv\nMizda Swift\n is out of reach");
}

}  // namespace forecourt
