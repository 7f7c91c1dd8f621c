/*
 * Plays the office's towing service and two ways of filling a tank in one game. A tow slot is
 * bought on the computer, one car is towed to it and refuelled from its radial menu, and a second
 * car is filled at the pump by holding a button. Cash and fuel carry over from step to step, so a
 * changed price or starting tank shifts the sums checked later.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/OfficePanel.h"
#include "game/town/FastTravelObj.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 AtThePump() { return plan::origin + plan::fuelStation.ToTown({0, 0, -9.2f}); }
const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

// Takes the tidy car of the saved game and sets only its fuel. The tanks of 30 and 20 given below
// are the starting points of the fuel checks.
CarSaveDatas OwnCar(std::string name, Vec3 position, float yaw, float fuel) {
    CarSaveDatas car = SavedGame::TidyCar(std::move(name), position, yaw);
    car.fuelValue = fuel;
    return car;
}

// Compares with the model alone, so the car saved as Honrda Viciv is asked for as Viciv. Empty
// entries in the office's list are skipped, and of two cars of one model the first is returned.
Car& CarNamed(std::string_view model) {
    for (const Ref<Car>& car : TheOffice().allCars)
        if (car && car->carData.model == model) return *car;
    throw RobotStuck(fmt::format("the office has no {}", model));
}

float Tank(const Car& car) { return car.vehicleController->fuelTank; }

}  // namespace

TEST(Play, Towing) {
    Robot player(SavedGame()
                     .Cash(10'000)
                     .Clock(9)
                     .OwnedCar(OwnCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90, 30))
                     .OwnedCar(OwnCar("Yotaya Carova", AtThePump(), 0, 20))
                     .At(plan::InOffice({-3, 0, 3.5f})));

    // The first slot on the computer: its video first, then its price. The others wait their turn.
    player.WalkToAndUse("office computer");
    player.Press("tow slots");
    EXPECT_FALSE(player.CanPress("buy tow slot 1"));
    EXPECT_FALSE(player.CanPress("tow video 2"));
    player.Press("tow video 1");
    player.WatchVideo();
    player.Press("buy tow slot 1");
    // The buttons count slots from 1 and the game from 0: slot 1 on the screen is ID 0 here, in
    // the video's key and in the name of the open slot's node.
    EXPECT_EQ(TheOffice().towSlotID, 0);
    // The slot cost 2'000 of the 10'000.
    EXPECT_DOUBLE_EQ(player.Cash(), 8'000);
    EXPECT_TRUE(player.Reads("Yours"));
    EXPECT_FALSE(player.CanPress("buy tow slot 3"));
    EXPECT_TRUE(player.Shows("tow video 3"));
    EXPECT_FALSE(player.Shows("buy tow slot 3")) << "a slot that waits its turn shows its video alone";
    EXPECT_EQ(Preferences::GetInt(OfficePanel::VideoKey(0)), 1);
    player.Press("leave");
    player.Wait(1);

    // Towed there from its radial menu, then filled up from it.
    Car& viciv = CarNamed("Viciv");
    player.WalkToAndUse(*viciv.carSettings->carRightClickTrigger);
    ASSERT_TRUE(player.Shows("item wheel"));
    player.Press("tow1");
    player.Wait(.5f);
    const Node& slot = player.Root().At("tow slot open 0");
    EXPECT_LT(glm::distance(viciv.GetNode().Position(), slot.Position()), .5f);
    player.WalkToAndUse(*viciv.carSettings->carRightClickTrigger);
    player.Press("refuel");
    EXPECT_FLOAT_EQ(Tank(viciv), 100);
    // Towing and refuelling took 100 together while the tank rose by 70, from 30 to 100, so the
    // menu does not charge the pump's one a unit.
    EXPECT_DOUBLE_EQ(player.Cash(), 7'900);

    // The other at the pump, for as long as the button is held.
    Car& carova = CarNamed("Carova");
    player.RideBusTo(Stop::GasStation);
    // Read after the bus ride, so that the fare stays out of the pump's sum.
    const double beforeFilling = player.Cash();
    player.WalkToAndUse(player.Root().At("fuel bay").At("master"));
    ASSERT_TRUE(player.Shows("fuel"));
    player.HoldDown("pump", 10);
    EXPECT_NEAR(Tank(carova), 40, .1f);
    EXPECT_NEAR(player.Cash(), beforeFilling - 20, .1);  // Two units a second for ten seconds, at one a unit.
    player.Wait(1);
    // A second after the button was let go the tank still holds 20 + 20 = 40, so the filling ended
    // with the hold.
    EXPECT_NEAR(Tank(carova), 40, .1f);
    player.TapKey("escape");
    EXPECT_FALSE(player.Shows("fuel"));
    EXPECT_EQ(carova.CurrentStateID(), Car::ID::Idle);
}

}  // namespace forecourt
