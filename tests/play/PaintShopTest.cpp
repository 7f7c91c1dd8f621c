#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Where a car stands in the paint booth, in the town's plan.
constexpr Vec3 paintBay{69.4f, .1f, 4};

/// A blue car with two touched-up panels left in the paint booth, and the player by its gate.
SavedGame CarInTheBooth(int cash) {
    SavedGame game = SavedGame().Cash(cash).Clock(10).At(plan::origin + paintBay + Vec3(-3.4f, 0, 4));
    game.OwnedCar("Honrda Viciv", plan::origin + paintBay, plan::south);
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    car->paintValue = 8;
    car->paintedParts = {{CarPartID::Hood, CarPartState::Painted}, {CarPartID::Roof, CarPartState::Painted}};
    game.data.officeData.carsData.back() = ToJson(*car);
    return game;
}

const Car& TheCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

TEST(Play, PaintTheCarForAVideoThenPayForAPolish) {
    Robot player(CarInTheBooth(5'000));
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    EXPECT_TRUE(player.Reads("Paint shop"));
    EXPECT_FALSE(player.CanPress("paint car")) << "the car's own colour is nothing to paint";

    player.Press("library colour 0");
    player.Press("paint car video");
    player.WatchVideo();
    EXPECT_EQ(TheCar().carData.currentColorHex, "D0342C");
    EXPECT_EQ(player.Cash(), 5'000);
    EXPECT_TRUE(TheCar().carData.paintedParts.empty()) << "a new coat covers the touch-ups";

    player.Press("tab 2");
    player.PressAt("paint_smoothness", 1);
    player.Press("polish car");
    EXPECT_EQ(player.Cash(), 3'500);
    EXPECT_EQ(TheCar().carData.expenseIncurred, 1500 + 1500);
    player.Press("close");
    EXPECT_FALSE(player.Shows("paint booth"));

    player.RestartGame();
    EXPECT_EQ(TheCar().carData.currentColorHex, "D0342C");
    EXPECT_EQ(TheCar().carData.smoothes, 1);
}

TEST(Play, TouchUpsCostTheirPanelsAndLeaveTheColourAlone) {
    Robot player(CarInTheBooth(5'000));
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("library colour 3");
    player.Press("tab 1");
    EXPECT_TRUE(player.Reads("Bonnet"));
    player.Press("repaint parts");
    EXPECT_EQ(player.Cash(), 5'000 - 8 * 200);
    EXPECT_EQ(TheCar().carData.currentColorHex, "2A64B0");
    EXPECT_FALSE(player.CanPress("repaint parts"));
    EXPECT_TRUE(player.Shows("nothing to repaint"));
}

}  // namespace
}  // namespace forecourt
