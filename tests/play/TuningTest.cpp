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

/// A drift car as the game saves it, with the kits that it can be fitted with.
CarSaveDatas Drifter(Vec3 position) {
    using Kit = CarData::CarKit;
    CarSaveDatas car = SavedGame::TidyCar("Volksgan Drifter", position);
    car.buyPrice = 9'000;
    car.addableKits = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Nos, Kit::Turbo};
    return car;
}

}  // namespace

TEST(Play, TuneACarInTheBay) {
    const Vec3 inTheBay = plan::origin + plan::workshops.ToTown({-22, 0, -21});
    Robot player(SavedGame()
                     .Cash(1'000)
                     .Clock(11)
                     .OwnedCar(Drifter(inTheBay))
                     .At(plan::origin + plan::workshops.ToTown({-19, 0, -9})));
    const int wheelsBefore = OnlyCar().carData.wheelModelType;
    player.WalkToAndUse(player.Root().At("tuning bay").At("master"));
    player.WaitUntil("the tuning panel", [&] { return player.Shows("tuning"); }, 5);

    // A turbo that the cash does not cover waits in the basket, which a video pays for.
    player.Press("buy turbo");
    EXPECT_FALSE(OnlyCar().carData.CheckHaveKit(CarData::CarKit::Turbo));
    player.Press("basket video");
    player.WatchVideo();
    EXPECT_TRUE(OnlyCar().carData.CheckHaveKit(CarData::CarKit::Turbo));
    EXPECT_TRUE(player.Shows("kit turbo") && !player.Shows("buy turbo"));
    player.Wait(2);  // The next video is on its way.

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
    EXPECT_FLOAT_EQ(record.expenseIncurred, 1'800 + (wheelsBefore == 5 ? 480 : 420) + 120);
    EXPECT_EQ(OnlyCar().CurrentStateID(), Car::ID::Idle);
}

}  // namespace forecourt
