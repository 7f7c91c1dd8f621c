/*
 * Tries the tuning bay on a saved game with a single car: one test buys parts with cash and videos
 * and checks what stays on the car, the other steps and turns the camera round it. Both open the
 * panel at the bay's master and leave it with escape. The car's record is the evidence for
 * purchases, and the camera node's position and rotation for the views.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Looked up anew at each call; the list must hold a car, which the saved game below sees to.
const Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

/// A drift car as the game saves it, with the kits that it can be fitted with.
CarSaveDatas Drifter(Vec3 position) {
    using Kit = CarData::CarKit;
    CarSaveDatas car = SavedGame::TidyCar("Volksgan Drifter", position);
    car.buyPrice = 9'000;
    car.addableKits = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Nos, Kit::Turbo};
    return car;
}

/// A late morning with 1,000 in cash, the drifter in the tuning bay and the player walking up to it.
SavedGame DrifterInTheBay() {
    return SavedGame()
        .Cash(1'000)
        .Clock(11)
        .OwnedCar(Drifter(plan::origin + plan::workshops.ToTown({-22, 0, -21})))
        .At(plan::origin + plan::workshops.ToTown({-19, 0, -9}));
}

}  // namespace

TEST(Play, TuneACarInTheBay) {
    Robot player(DrifterInTheBay());
    // Kept so that the test can pick a wheel that is not already fitted: 6 if the car came with 5,
    // otherwise 5. The price expected further down follows the same choice.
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
    // Chosen but never bought, so leaving the panel must not write it to the car's record.
    player.Press("plate style 4");
    player.TapKey("escape");
    player.WaitUntil("the town again", [&] { return !player.Shows("tuning"); }, 5);

    const CarData& record = OnlyCar().carData;
    EXPECT_EQ(record.wheelModelType, wheelsBefore == 5 ? 6 : 5);
    EXPECT_LT(record.frontSuspension, .2f) << "lowered for a video";
    EXPECT_NE(record.plateType, 4) << "the plate was only tried";
    // Cash pays for the wheels alone: 1,000 less 480 leaves 520, or 580 with the cheaper set.
    EXPECT_EQ(player.Cash(), 1'000 - (wheelsBefore == 5 ? 480 : 420));
    // Parts paid for by video still count at their price: the turbo's 1,800, the wheels' 480 and
    // the suspension's 120 make 2,400, or 2,340 with the wheels at 420.
    EXPECT_FLOAT_EQ(record.expenseIncurred, 1'800 + (wheelsBefore == 5 ? 480 : 420) + 120);
    EXPECT_EQ(OnlyCar().CurrentStateID(), Car::ID::Idle);
}

TEST(Play, LookOverTheCarInTheBayFromEachView) {
    Robot player(DrifterInTheBay());
    const Node& bay = player.Root().At("tuning bay");
    const Node& eye = bay.At("show car cam");
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above .9999 allows a difference of about 1.6 degrees.
    const auto seesFrom = [&](std::string_view view) {
        const Node& point = bay.At(view);
        return glm::distance(eye.Position(), point.Position()) < .01f &&
               std::abs(glm::dot(eye.Rotation(), point.Rotation())) > .9999f;
    };
    const auto openThePanel = [&] {
        player.WalkToAndUse(bay.At("master"));
        player.WaitUntil("the tuning panel", [&] { return player.Shows("tuning"); }, 5);
        player.Wait(.1f);
    };
    openThePanel();
    EXPECT_TRUE(seesFrom("front view")) << "the panel's own framing comes first";

    // The button steps through the views in this order; one more press after the last leads to the
    // view that can be turned by hand.
    for (const std::string_view view : {"rear view", "front wheel view", "rear wheel view"}) {
        player.Press("next view");
        player.Wait(.1f);
        EXPECT_TRUE(seesFrom(view)) << view;
    }

    // Then round the car with the right button, drawn in and out by the wheel within the hall.
    player.Press("next view");
    player.Wait(1);
    const Vec3 middle = bay.At("car middle").Position();
    // Taken before the drag, as the turn is measured against it.
    const float facing = eye.EulerAngles().y;
    EXPECT_NEAR(glm::distance(eye.Position(), middle), 4.3f, .05f);
    player.Hold("<Mouse>/rightButton");
    // Ten moves add up to 300 across and 600 down, enough to push the downward look against its
    // limit of 70 degrees.
    for (int frame = 0; frame < 10; ++frame) {
        Input::Push(input::PointerMovedBy{{30, 60}});
        player.Wait(.03f);
    }
    player.Release("<Mouse>/rightButton");
    player.Wait(1);
    EXPECT_GT(DeltaAngle(facing, eye.EulerAngles().y), 60);
    EXPECT_NEAR(DeltaAngle(0, eye.EulerAngles().x), 70, 1) << "it looks down no steeper than its limit";
    // Eight scrolls of 3 draw the eye in until it stops at 3.4 from the car's middle; the same
    // amount back ends at 4.3, where it began.
    for (const float notches : {3.f, -3.f}) {
        for (int turn = 0; turn < 8; ++turn) {
            Input::Push(input::Scrolled{{0, notches}});
            player.Wait(.05f);
        }
        player.Wait(1);
        EXPECT_NEAR(glm::distance(eye.Position(), middle), notches > 0 ? 3.4f : 4.3f, .05f);
    }

    // The panel works as ever with the view turned.
    const int wheelsBefore = OnlyCar().carData.wheelModelType;
    player.Press("tab 4");
    player.Press(wheelsBefore == 5 ? "wheel 6" : "wheel 5");
    player.Press("buy wheels");
    EXPECT_EQ(OnlyCar().carData.wheelModelType, wheelsBefore == 5 ? 6 : 5);

    player.TapKey("escape");
    player.WaitUntil("the town again", [&] { return !player.Shows("tuning"); }, 5);
    player.Wait(1);
    player.hand = Robot::Hand::Gamepad;
    openThePanel();
    // The panel was closed in the turned view, so this shows that opening it starts from the front
    // again and does not resume the last view.
    EXPECT_TRUE(seesFrom("front view")) << "opened again, the panel frames the car as before";
    player.Press("next view");
    player.Wait(.1f);
    EXPECT_TRUE(seesFrom("rear view"));
}

}  // namespace forecourt
