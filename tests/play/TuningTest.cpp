#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

TEST(Play, TuneACarInTheBay) {
    const Vec3 inTheBay = plan::origin + plan::workshops.ToTown({-22, 0, -21});
    Robot player(SavedGame()
                     .Cash(1'000)
                     .Clock(11)
                     .OwnedCar("Volksgan Drifter", inTheBay, 0)
                     .At(plan::origin + plan::workshops.ToTown({-19, 0, -9})));
    const int wheelsBefore = OnlyCar().carData.wheelModelType;
    player.WalkToAndUse(player.Root().At("tuning bay").At("master"));
    player.WaitUntil("the tuning panel", [&] { return player.Shows("tuning"); }, 5);

    player.Press("tab 4");
    player.Press(wheelsBefore == 5 ? "wheel 6" : "wheel 5");
    player.Press("buy wheels");
    player.Press("tab 1");
    player.PressAt("front", .1f);
    player.Press("suspension video");
    player.WatchVideo();
    player.Press("tab 3");
    player.Press("plate style 4");
    player.TapKey("escape");
    player.WaitUntil("the town again", [&] { return !player.Shows("tuning"); }, 5);

    const CarData& record = OnlyCar().carData;
    EXPECT_EQ(record.wheelModelType, wheelsBefore == 5 ? 6 : 5);
    EXPECT_LT(record.frontSuspension, .2f) << "lowered for a video";
    EXPECT_NE(record.plateType, 4) << "the plate was only tried";
    EXPECT_EQ(player.Cash(), 1'000 - (wheelsBefore == 5 ? 480 : 420));
    EXPECT_FLOAT_EQ(record.expenseIncurred, (wheelsBefore == 5 ? 480 : 420) + 120);
    EXPECT_EQ(OnlyCar().CurrentStateID(), Car::ID::Idle);
}

}  // namespace
}  // namespace forecourt
