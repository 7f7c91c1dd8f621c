/*
 * Plays the paint booth: a full coat for a video, a paid polish, touch-ups priced by panel, and
 * the view that turns and zooms round the car. The tests share one save, a blue car with two
 * touched-up panels already in the booth, so each begins by using the booth's master. The view
 * tests push raw mouse, finger and scroll events between frames, or hold pad buttons, and then
 * measure where the camera stands relative to its pivot and the bay.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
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
    // The save keeps its cars as JSON, so the car added just above is decoded, altered and written
    // back to the same place. Changing the decoded copy alone would leave the save as it was.
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    // The touch-up test's price rests on this value: 8 * 200 = 1,600.
    car->paintValue = 8;
    car->paintedParts = {{CarPartID::Hood, CarPartState::Painted}, {CarPartID::Roof, CarPartState::Painted}};
    game.data.officeData.carsData.back() = ToJson(*car);
    return game;
}

// Looked up at each call, so it also gives the right car after a restart, when a kept reference
// would not.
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
    // The video pays for the coat, so the cash has not moved.
    EXPECT_EQ(player.Cash(), 5'000);
    EXPECT_TRUE(TheCar().carData.paintedParts.empty()) << "a new coat covers the touch-ups";

    player.Press("tab 2");
    player.PressAt("paint_smoothness", 1);
    player.Press("polish car");
    EXPECT_EQ(player.Cash(), 3'500);
    // The car's expense is not the cash spent in the booth: it stands at 3,000 here, while 1,500
    // has left the player's pocket.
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
    // A colour is picked on purpose before changing tabs: the touch-ups must ignore it and keep
    // the car's own 2A64B0.
    player.Press("library colour 3");
    player.Press("tab 1");
    EXPECT_TRUE(player.Reads("Bonnet"));
    player.Press("repaint parts");
    EXPECT_EQ(player.Cash(), 5'000 - 8 * 200);
    EXPECT_EQ(TheCar().carData.currentColorHex, "2A64B0");
    EXPECT_FALSE(player.CanPress("repaint parts"));
    EXPECT_TRUE(player.Shows("nothing to repaint"));
}

/// The booth's view while the panel is open: the orbit's pivot and the camera it carries.
struct BoothView {
    // The order of these members matters: the pivot is found from the bay and the eye from the
    // pivot, and members are initialised as declared. They are references into the running scene,
    // so a view must not be kept over a restart.
    const Node& bay;
    const Node& pivot = bay.At("show car orbit");
    const Node& eye = pivot.At("show car cam");

    float Distance() const { return glm::distance(eye.Position(), pivot.Position()); }
    float Yaw() const { return pivot.EulerAngles().y; }
    /// Within the booth's walls and under its ceiling, or out by the gate.
    bool IsInside() const {
        // Measured in the bay's own space, so the limits hold wherever the booth stands. The
        // opening view, at about (2.3, 2.3, 5.6), is just inside the limit of 5.7 towards the
        // gate.
        const Vec3 at = bay.ToLocal(eye.Position());
        return std::abs(at.x) < 4.2f && at.y > .2f && at.y < 4.5f && at.z > -5.7f && at.z < 5.7f;
    }
};

// Turns shares of the screen into pixels: (.3, .5) on a screen of 1920 by 1080 is (576, 540).
Vec2 ScreenShare(float x, float y) { return Vec2(PerRun<Screen>().size) * Vec2(x, y); }

void DragMouse(Robot& player, Vec2 from, Vec2 by, int frames = 10) {
    // The pointer arrives a moment before the button goes down, so the press lands on the starting
    // point. That point decides whether the panel or the view gets the drag.
    Input::Push(input::PointerMovedTo{from});
    player.Wait(.05f);
    player.Hold("<Mouse>/leftButton");
    for (int frame = 0; frame < frames; ++frame) {
        // Each step sends the new position and the movement itself, as two events. Ten steps of 25
        // pixels make a drag of 250.
        Input::Push(input::PointerMovedTo{from += by});
        Input::Push(input::PointerMovedBy{by});
        player.Wait(.03f);
    }
    player.Release("<Mouse>/leftButton");
    player.Wait(.05f);
}

void Scroll(Robot& player, float notches) {
    // The turns are spread over frames, and they add up: 3 notches come to 30 in all.
    for (int turn = 0; turn < 10; ++turn) {
        Input::Push(input::Scrolled{{0, notches}});
        player.Wait(.03f);
    }
}

TEST(Play, TurnRoundTheCarInTheBoothAndZoomIn) {
    Robot player(CarInTheBooth(5'000));
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    const BoothView view{player.Root().At("paint bay")};
    // Untouched, the view is the booth's framing.
    EXPECT_LT(glm::distance(view.bay.ToLocal(view.eye.Position()), Vec3(2.3f, 2.3f, 5.6f)), .01f);
    // The untouched distance and yaw are the yardstick for the turns, the zooms and the reopened
    // panel below.
    const float framing = view.Distance(), facing = view.Yaw();

    // A drag that starts on the panel is the panel's.
    DragMouse(player, inspection::Find("paint car")->RectInPixels().Centre(), {-40, 0});
    EXPECT_NEAR(DeltaAngle(facing, view.Yaw()), 0, .01f);

    DragMouse(player, ScreenShare(.3f, .5f), {25, 0});
    EXPECT_GT(DeltaAngle(facing, view.Yaw()), 40);
    EXPECT_TRUE(view.IsInside());
    for (int sweep = 0; sweep < 6; ++sweep) {
        // Each sweep goes 400 pixels across and 80 along the other axis, far enough in six to meet
        // the limits of the pitch. The view is tested after every sweep, not just at the end.
        DragMouse(player, ScreenShare(.05f, .5f), {40, 8});
        EXPECT_TRUE(view.IsInside()) << "the walls draw the view in";
        EXPECT_GE(view.Distance(), 3.19f);
    }
    // Taken as a difference from 0, so that a tilt below level would read as a small negative
    // angle and not as one near 360.
    const float pitch = DeltaAngle(0, view.pivot.EulerAngles().x);
    EXPECT_GE(pitch, 4 - .01f);
    EXPECT_LE(pitch, 55 + .01f);

    Scroll(player, 3);
    EXPECT_NEAR(view.Distance(), 3.2f, .01f);
    Scroll(player, -30);
    EXPECT_LE(view.Distance(), framing + .01f);
    // Zooming out ends somewhere between the nearest distance and the opening one, because with
    // the view turned a wall may stop it sooner.
    EXPECT_GT(view.Distance(), 3.3f);

    player.Press("close");
    player.Wait(1);
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    EXPECT_NEAR(DeltaAngle(facing, view.Yaw()), 0, .01f) << "opened again, the panel frames the car as before";
    EXPECT_NEAR(view.Distance(), framing, .01f);

    // The panel works as ever with the view turned.
    DragMouse(player, ScreenShare(.3f, .5f), {-25, 0});
    player.Press("tab 2");
    player.PressAt("paint_smoothness", 1);
    player.Press("polish car");
    EXPECT_EQ(player.Cash(), 3'500);
}

TEST(Play, TurnRoundTheBoothsCarByFingerAndByPad) {
    Robot player(CarInTheBooth(5'000));
    player.hand = Robot::Hand::Finger;
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    const BoothView view{player.Root().At("paint bay")};
    const float framing = view.Distance(), facing = view.Yaw();
    using Phase = input::FingerChanged::Phase;
    Vec2 at = ScreenShare(.2f, .5f);
    Input::Push(input::FingerChanged{Phase::Down, 1, at});
    for (int frame = 0; frame < 10; ++frame) {
        // The wait comes before the move, so the finger's touch is taken in on an earlier frame
        // than its first movement.
        player.Wait(.03f);
        Input::Push(input::FingerChanged{Phase::Move, 1, at += Vec2(20, 0)});
    }
    Input::Push(input::FingerChanged{Phase::Up, 1, at});
    player.Wait(.1f);
    EXPECT_GT(DeltaAngle(facing, view.Yaw()), 20);

    // Two fingers spreading draw the view in.
    Vec2 left = ScreenShare(.3f, .5f), right = ScreenShare(.4f, .5f);
    // Two new finger numbers, as finger 1 has been lifted. They part by 8 pixels each a step, so
    // after ten steps the gap is 160 pixels wider.
    Input::Push(input::FingerChanged{Phase::Down, 2, left});
    Input::Push(input::FingerChanged{Phase::Down, 3, right});
    for (int frame = 0; frame < 10; ++frame) {
        player.Wait(.03f);
        Input::Push(input::FingerChanged{Phase::Move, 2, left -= Vec2(8, 0)});
        Input::Push(input::FingerChanged{Phase::Move, 3, right += Vec2(8, 0)});
    }
    Input::Push(input::FingerChanged{Phase::Up, 2, left});
    Input::Push(input::FingerChanged{Phase::Up, 3, right});
    player.Wait(.1f);
    EXPECT_LT(view.Distance(), framing - .5f);
    // Closing the panel resets the view, so the framing and facing noted at the start serve for
    // the pad as well.
    player.Back();

    player.hand = Robot::Hand::Gamepad;
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Hold("<Gamepad>/leftShoulder");
    player.Wait(.5f);
    player.Release("<Gamepad>/leftShoulder");
    // The left shoulder turns the view the opposite way from the finger's drag, hence the negative
    // limit.
    EXPECT_LT(DeltaAngle(facing, view.Yaw()), -15);
    player.Hold("<Gamepad>/rightTrigger");
    player.Wait(.5f);
    player.Release("<Gamepad>/rightTrigger");
    EXPECT_LT(view.Distance(), framing - .5f);
}

}  // namespace
}  // namespace forecourt
