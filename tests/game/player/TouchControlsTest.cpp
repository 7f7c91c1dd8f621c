#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/system/Preferences.h"
#include "game/cars/MobileCarControls.h"
#include "game/player/PlayerTouchMovement.h"
#include "game/ui/SettingsPanel.h"
#include "kits/vehicle/PhoneControls.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Phase = input::FingerChanged::Phase;
using Mode = PhoneControls::Mode;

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
    Finger(rig, Phase::Move, 1, {200, 450});
    rig.Frame();
    EXPECT_NEAR(stick.MovementAmount.y, .5f, 1e-4);
    EXPECT_NEAR(Axes::Get("Vertical"), .5f, 1e-4);
    Finger(rig, Phase::Move, 1, {500, 500});
    rig.Frame();
    EXPECT_NEAR(Axes::Get("Horizontal"), 1, 1e-4) << "pushed past its rim, it stops at full";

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
    MobileCarControls::SetMobileController(3);
    EXPECT_EQ(PerRun<PhoneControls>().mode, Mode::Joystick);
    MobileCarControls::SetMobileController(4);
    MobileCarControls::ApplyStyle(3);
    EXPECT_EQ(PerRun<PhoneControls>().mode, Mode::Joystick);
}

TEST(PhoneControls, EachModeFeedsTheCarFromItsOwnControls) {
    const PhoneControls::Reading thumbs{
        .left = true, .gas = true, .wheel = .5f, .stick = {.25f, -.5f}, .gravity = {.5f, -.85f, 0}};
    const struct {
        Mode mode;
        float gas, brake, steering;
    } cases[] = {{Mode::TouchScreen, 1, 0, -1},
                 {Mode::SteeringWheel, 1, 0, .5f},
                 {Mode::Tilt, 1, 0, 27.47f / 32},
                 {Mode::Joystick, 0, .5f, .25f}};
    for (const auto& [mode, gas, brake, steering] : cases) {
        const PhoneControls::Slots fed = PhoneControls{.mode = mode}.Feed(thumbs);
        EXPECT_FLOAT_EQ(fed.gas, gas) << static_cast<int>(mode);
        EXPECT_FLOAT_EQ(fed.brake, brake) << static_cast<int>(mode);
        EXPECT_NEAR(fed.steering, steering, .01f) << static_cast<int>(mode);
    }
    EXPECT_EQ(PhoneControls::TiltSteering({.03f, -1, 0}), 0) << "held nearly level, it steers straight on";
    EXPECT_EQ(PhoneControls::TiltSteering({-1, -.2f, 0}), -1);
}

}  // namespace
}  // namespace forecourt
