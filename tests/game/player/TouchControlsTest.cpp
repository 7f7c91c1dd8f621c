/*
 * Follows touches and phone settings to what they control. Finger events pushed into Input move a
 * floating stick that feeds the movement axes, or a look area that swings the two car cameras. A
 * stored number is followed through the options panel and the driving component to the
 * PhoneControls mode that they share, and Feed is then checked alone, by giving it one reading in
 * each mode. Finger ids matter throughout: a control follows the finger that landed on it until
 * that id is lifted.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Canvases.h"
#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/MobileCarControls.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/cars/TPSCam_Rotatable.h"
#include "game/player/PlayerTouchMovement.h"
#include "game/ui/SettingsPanel.h"
#include "kits/touch/LookArea.h"
#include "kits/vehicle/PhoneControls.h"
#include "kits/vehicle/VehicleController.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using Phase = input::FingerChanged::Phase;
using Mode = PhoneControls::Mode;

// Plays a frame for each event, so a test's touches are seen one at a time and in the order they
// are written.
void Finger(Rig& rig, Phase phase, int id, Vec2 pixel) {
    Input::Push(input::FingerChanged{phase, id, pixel});
    rig.Frame();
}

// The screen is 1280 x 720: its middle is at x 640.
TEST(FloatingJoystick, TracksOneThumbThatLandsOnTheLeftHalf) {
    Rig rig;
    auto& stick = rig.Root().AddChild("stick").Add<PlayerTouchMovement>();
    rig.Frame();

    Finger(rig, Phase::Down, 1, {900, 500});
    // False stands for no finger on the stick; otherwise the member compares equal to the id of
    // the finger that holds it.
    EXPECT_FALSE(stick.MovementFinger) << "right of the middle is the look area's";
    Finger(rig, Phase::Down, 2, {200, 500});
    EXPECT_EQ(stick.MovementFinger, 2);
    Finger(rig, Phase::Down, 3, {300, 400});
    EXPECT_EQ(stick.MovementFinger, 2) << "a second thumb on the left is ignored";
    Finger(rig, Phase::Up, 3, {300, 400});
    Finger(rig, Phase::Up, 1, {900, 500});
    EXPECT_EQ(stick.MovementFinger, 2) << "lifting another finger keeps the stick";

    Finger(rig, Phase::Up, 2, {200, 500});
    EXPECT_FALSE(stick.MovementFinger);
    EXPECT_EQ(stick.MovementAmount, Vec2());
}

TEST(FloatingJoystick, WalksThroughTheMoveAction) {
    Rig rig;
    Actions::SwitchMap("Player");
    auto& stick = rig.Root().AddChild("stick").Add<PlayerTouchMovement>();
    rig.Frame();
    // Without a drawn stick, its reach is half of 300 on the 1080 high canvas: 100 pixels of this screen.
    Finger(rig, Phase::Down, 1, {200, 500});
    // Pixels count downwards, so going from 500 to 450 is a push up. Fifty pixels of a reach of
    // 100 give .5.
    Finger(rig, Phase::Move, 1, {200, 450});
    // One frame more than Finger plays, to give the stick's amount time to come through the action
    // to the axis.
    rig.Frame();
    EXPECT_NEAR(stick.MovementAmount.y, .5f, 1e-4);
    EXPECT_NEAR(Axes::Get("Vertical"), .5f, 1e-4);
    // The thumb is now 300 pixels to the right, three times the reach.
    Finger(rig, Phase::Move, 1, {500, 500});
    rig.Frame();
    EXPECT_NEAR(Axes::Get("Horizontal"), 1, 1e-4) << "pushed past its rim, it stops at full";

    // The finger has not been lifted, so switching the node off has to end the push by itself.
    stick.GetNode().SetActive(false);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(Axes::Get("Horizontal"), 0) << "put away, the stick lets go";
}

TEST(DrivingStyle, TheStoredChoiceSetsThePhoneModeInTheOptionsAndAtTheWheel) {
    const struct {
        int stored;
        Mode mode;
        bool tilts;
    } cases[] = {{0, Mode::TouchScreen, false}, {1, Mode::SteeringWheel, false}, {2, Mode::Tilt, true}};
    for (const auto& [stored, mode, tilts] : cases) {
        SCOPED_TRACE(stored);
        {
            // Kept in a block of its own so that this rig is gone before the next one is made.
            // Each half stores the choice again and reads the mode that its own component has set.
            Rig rig;
            Preferences::SetInt("control", stored);
            auto& options = rig.Root().AddChild("options").Add<NewQualitySettings>();
            for (int index = 0; index < 3; ++index)
                options.controls.push_back(options.GetNode().AddChild("option").AddChild("mark").Parent());
            rig.Frame();
            EXPECT_EQ(PerRun<PhoneControls>().mode, mode);
            for (int index = 0; index < 3; ++index)
                EXPECT_EQ(options.controls[index]->Children().front()->IsActiveSelf(), index == stored);
        }
        Rig rig;
        Preferences::SetInt("control", stored);
        rig.Root().AddChild("driving").Add<MobileCarControls>();
        rig.Frame();
        EXPECT_EQ(PerRun<PhoneControls>().mode, mode);
        EXPECT_EQ(PerRun<PhoneControls>().useAccelerometer, tilts);
        EXPECT_EQ(Input::IsTiltEnabled(), tilts);
    }
}

TEST(DrivingStyle, AnIndexOutOfRangeLeavesTheModeAsItWas) {
    Rig rig;
    // Index 3 picks Joystick, one beyond the three stored styles tested above, while 4 lies past
    // the end and has to leave that mode standing.
    MobileCarControls::SetMobileController(3);
    EXPECT_EQ(PerRun<PhoneControls>().mode, Mode::Joystick);
    MobileCarControls::SetMobileController(4);
    MobileCarControls::ApplyStyle(3);
    EXPECT_EQ(PerRun<PhoneControls>().mode, Mode::Joystick);
}

TEST(PhoneControls, EachModeFeedsTheCarFromItsOwnControls) {
    // Every source is filled in at once and with differing values, so the result tells which of
    // them a mode reads.
    const PhoneControls::Reading thumbs{
        .left = true, .gas = true, .wheel = .5f, .stick = {.25f, -.5f}, .gravity = {.5f, -.85f, 0}};
    const struct {
        Mode mode;
        float gas, brake, steering;
    } cases[] = {{Mode::TouchScreen, 1, 0, -1},
                 {Mode::SteeringWheel, 1, 0, .5f},
                 {Mode::Tilt, 1, 0, 27.47f / 32},
                 {Mode::Joystick, 0, .5f, .25f}};
    // In the tilt row, .5 sideways against .85 down is a tilt of about 30.5 degrees and should
    // give about .86 of full steering. In the joystick row the stick's -.5 becomes a brake of .5,
    // and the gas pedal held at the same time counts for nothing.
    for (const auto& [mode, gas, brake, steering] : cases) {
        const PhoneControls::Slots fed = PhoneControls{.mode = mode}.Feed(thumbs);
        EXPECT_FLOAT_EQ(fed.gas, gas) << static_cast<int>(mode);
        EXPECT_FLOAT_EQ(fed.brake, brake) << static_cast<int>(mode);
        EXPECT_NEAR(fed.steering, steering, .01f) << static_cast<int>(mode);
    }
    EXPECT_EQ(PhoneControls::TiltSteering({.03f, -1, 0}), 0) << "held nearly level, it steers straight on";
    EXPECT_EQ(PhoneControls::TiltSteering({-1, -.2f, 0}), -1);
}

/// A car that stands still, its chase and orbit cameras, the look area of the driving set, and a pedal at the bottom
/// right under which a thumb is no look.
class DrivingLook : public CanvasRig {
protected:
    DrivingLook() {
        Mount(canvas, Clickable({}).Named("gas").Size(200, 300).At(anchor::bottomRight));
        canvas.GetNode().Add<LookArea>();
        Node& body = Root().AddChild("car");
        // Without gravity the car stays where it is put, as there is no ground in this scene to
        // carry it.
        body.Add<RigidBody>(1200).SetGravity(false);
        car = &body.Add<Car>();
        car->vehicleController = body.Add<VehicleController>();
        Node& chaseNode = Root().AddChild("chase camera", {0, 2, -5});
        chaseNode.Add<VirtualCamera>();
        chase = &chaseNode.Add<NewCameraFollowPlayer>();
        // Matches the node's starting place, 5 behind the car, and is set before Init.
        chase->distance = 5;
        chase->Init(*car);
        Node& orbitNode = Root().AddChild("orbit camera");
        orbitNode.Add<VirtualCamera>();
        orbit = &orbitNode.Add<TPSCam_Rotatable>();
        orbit->Init(*car);
        Frame();
    }

    /// Lands a finger and drags it leftwards a little each frame, for a second.
    void Drag(Vec2 from) {
        // The finger is still down on return, and the caller lifts it. Sixty moves of 4 pixels
        // make 240, so a drag from 1300 ends at 1060.
        Send(input::FingerChanged{Phase::Down, 1, from});
        for (int frame = 1; frame <= 60; ++frame) Send(input::FingerChanged{Phase::Move, 1, from - Vec2(4 * frame, 0)});
    }

    /// How far the chase camera stands to the side of the car, and which way the orbit camera faces.
    float ChaseAside() const { return chase->GetNode().Position().x - car->GetNode().Position().x; }
    // Folded to the range around zero, so a small turn to the left reads as a few degrees below 0
    // and not as nearly 360.
    float OrbitYaw() const { return DeltaAngle(0, orbit->GetNode().EulerAngles().y); }

    Car* car = nullptr;
    NewCameraFollowPlayer* chase = nullptr;
    TPSCam_Rotatable* orbit = nullptr;
};

TEST_F(DrivingLook, AFingerOnTheFreeRightHalfTurnsBothCarCamerasAndOneOnAPedalDoesNot) {
    const float chaseBefore = ChaseAside(), orbitBefore = OrbitYaw();
    const Vec2 pedal = RectOf("gas").Centre();
    Drag(pedal);
    EXPECT_NEAR(ChaseAside(), chaseBefore, .05f) << "a thumb on the gas is no drag of the view";
    EXPECT_NEAR(OrbitYaw(), orbitBefore, .05f);
    // Lifted before the next drag, which lands again with the same finger id.
    Send(input::FingerChanged{Phase::Up, 1, pedal});

    Drag({1300, 400});
    Run(1);
    EXPECT_GT(std::abs(ChaseAside()), 1) << "swung round the car";
    EXPECT_GT(std::abs(DeltaAngle(orbitBefore, OrbitYaw())), 10);
    Send(input::FingerChanged{Phase::Up, 1, {1060, 400}});
    EXPECT_FALSE(LookArea::IsLooking());
}

TEST_F(DrivingLook, AThumbHeldOnAPedalLeavesTheChaseCameraFollowingTheCar) {
    Send(input::FingerChanged{Phase::Down, 1, RectOf("gas").Centre()});
    car->GetNode().SetRotation(AngleAxis(90.f, axis::up));
    Run(3);
    // Measures the camera's offset along the car's new heading. Straight behind at the set
    // distance would be -5, while a camera left where it was would give about 0.
    EXPECT_LT(glm::dot(Flat(chase->GetNode().Position() - car->GetNode().Position()), car->GetNode().Forward()), -4)
        << "behind the car as it turns";
}

}  // namespace
}  // namespace forecourt
