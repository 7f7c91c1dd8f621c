/*
 * Simulated input is pushed into the static Input, by the hands helpers or by Input::Push, and a
 * Rig frame turns it into the state that Input, Axes and Actions report. Pushed events only wait
 * until rig.Frame() runs, so the tests push first, step a frame and then read. Presses, releases,
 * finger deltas and keystrokes describe the latest frame alone, while held controls last from
 * frame to frame. Holds on the keyboard, the pointer or gameplay are objects that act for as long
 * as they are kept.
 */
#include <gmock/gmock.h>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace hands;
using FingerPhase = input::FingerChanged::Phase;

TEST(Input, APressAndReleaseWithinOneFrameIsSeenForThatFrame) {
    Rig rig;
    Tap("<Keyboard>/enter");
    EXPECT_FALSE(Input::WasPressed("<Keyboard>/enter"));
    rig.Frame();
    EXPECT_TRUE(Input::WasPressed("<Keyboard>/enter") && Input::WasReleased("<Keyboard>/enter"));
    EXPECT_TRUE(Input::WasSubmitted());
    EXPECT_FALSE(Input::IsHeld("<Keyboard>/enter"));
    rig.Frame();
    EXPECT_FALSE(Input::WasPressed("<Keyboard>/enter") || Input::WasSubmitted());
}

TEST(Input, FingersAreFollowedFromLandingToLifting) {
    Rig rig;
    Input::Push(input::FingerChanged{FingerPhase::Down, 7, {10, 10}});
    Input::Push(input::FingerChanged{FingerPhase::Down, 8, {50, 50}});
    Input::Push(input::FingerChanged{FingerPhase::Up, 8, {50, 50}});
    rig.Frame();
    // Finger 8 came and went between two frames, yet it is listed for one frame with both flags
    // set. The next frame drops it and leaves finger 7 alone.
    ASSERT_EQ(Input::Fingers().size(), 2);
    EXPECT_TRUE(Input::Fingers()[1].wentDown && Input::Fingers()[1].wentUp);

    Input::Push(input::FingerChanged{FingerPhase::Move, 7, {15, 10}});
    Input::Push(input::FingerChanged{FingerPhase::Move, 7, {30, 5}});
    rig.Frame();
    ASSERT_EQ(Input::Fingers().size(), 1);
    // Moves within a frame add up: from (10, 10) by way of (15, 10) to (30, 5) is (20, -5), not
    // the (15, -5) of the last move.
    EXPECT_EQ(Input::Fingers()[0].delta, Vec2(20, -5));
    rig.Frame();
    EXPECT_EQ(Input::Fingers()[0].delta, Vec2());
    EXPECT_TRUE(Input::IsPrimaryHeld() && Input::HasEverTouched());
}

TEST(Input, LosingFocusOrAPadReleasesWhatItHeld) {
    Rig rig;
    Set("<Gamepad>/rightTrigger", 1, 1);
    Set("<Gamepad>/rightTrigger", .25f, 2);
    Hold("<Keyboard>/w");
    Input::Push(input::FingerChanged{FingerPhase::Down});
    // Only what pad 1 held is let go. Pad 2's quarter pull and the keyboard's key must survive.
    Input::Push(input::DeviceRemoved{1});
    rig.Frame();
    EXPECT_EQ(Input::Value("<Gamepad>/rightTrigger"), .25f);
    EXPECT_TRUE(Input::IsHeld("<Keyboard>/w"));

    // No key-up or finger-up is pushed, so losing focus itself has to end both the key and the
    // finger.
    Input::Push(input::FocusChanged{false});
    rig.Frame();
    EXPECT_TRUE(Input::WasReleased("<Keyboard>/w"));
    EXPECT_FALSE(Input::IsPrimaryHeld());
}

TEST(Input, ScreensAreWorkedInEveryMapAndWhileGameplayIsSilenced) {
    // Steps count y downwards while the stick counts it upwards, so -.8 on the stick gives +1. The
    // .3 in the last row is too small a push to step at all.
    const struct {
        const char *map, *control;
        float value;
        IVec2 step;
    } cases[] = {{"Sleep", "<Keyboard>/upArrow", 1, {0, -1}},
                 {"Tablet", "<Gamepad>/dpad/right", 1, {1, 0}},
                 {"Computer", "<Gamepad>/leftStick/y", -.8f, {0, 1}},
                 {"Car", "<Wheel>/dpad/left", 1, {-1, 0}},
                 {"GameUI", "<Gamepad>/leftStick/x", .3f, {}}};
    Rig rig;
    const InputHold silence = Input::SilenceGameplay();
    for (const auto& [map, control, value, step] : cases) {
        Actions::SwitchMap(map);
        Set(control, value);
        // Letting go within the same frame must not swallow the step, and it leaves the next row
        // to start from rest.
        Release(control);
        Tap("<Gamepad>/buttonSouth");
        Tap("<Gamepad>/buttonEast");
        rig.Frame();
        EXPECT_EQ(Input::Navigation(), step) << control;
        EXPECT_TRUE(Input::WasSubmitted() && Input::WasCancelled()) << map;
    }
}

TEST(Input, AHeldDirectionStepsOnceThenRepeats) {
    Rig rig;
    const auto stepsIn = [&](int frames) {
        int steps = 0;
        while (frames-- > 0) rig.Frame(), steps += Input::Navigation().y;
        return steps;
    };
    Hold("<Keyboard>/downArrow");
    // The first step comes at once and no repeat follows within 20 frames. The next 60 frames then
    // bring about eight.
    EXPECT_EQ(stepsIn(20), 1);
    EXPECT_THAT(stepsIn(60), testing::AllOf(testing::Ge(7), testing::Le(9)));
    Release("<Keyboard>/downArrow");
    EXPECT_EQ(stepsIn(60), 0);
}

TEST(Input, ATextFieldHasTheKeysToItself) {
    using enum Keystroke::Kind;
    Rig rig;
    Actions::SwitchMap("Player");
    InputHold keyboard = Input::TakeKeyboard();
    Hold("<Keyboard>/a");
    Input::Push(input::TextTyped{"a"});
    Tap("<Keyboard>/backspace");
    // A repeat counts as another keystroke, hence two Backspaces. The held Ctrl turns the V below
    // into Paste, and the letter comes from TextTyped rather than from the A key.
    Input::Push(input::KeyRepeated{"<Keyboard>/backspace"});
    Hold("<Keyboard>/rightCtrl");
    Tap("<Keyboard>/v");
    Hold("<Keyboard>/enter");
    rig.Frame();

    std::vector<Keystroke::Kind> kinds;
    for (const Keystroke& stroke : Input::Keystrokes()) kinds.push_back(stroke.kind);
    EXPECT_THAT(kinds, testing::ElementsAre(Text, Backspace, Backspace, Paste, Enter));
    EXPECT_EQ(Axes::Get("Horizontal"), 0);
    EXPECT_FALSE(Input::WasSubmitted());

    // Giving the keyboard back must not turn an Enter that was pressed during typing into a
    // submit.
    keyboard = {};
    Release("<Keyboard>/rightCtrl");
    rig.Frame();
    EXPECT_FALSE(Input::WasSubmitted()) << "the Enter that ended the typing is still down";
}

TEST(Input, TheCapturedPointerIsFreedForAsLongAsThereIsAReason) {
    Rig rig;
    Actions::SwitchMap("Player");
    Input::SetPointerCaptured(true);
    // Each event is followed by mouse movement in the same frame, which also checks that the axis
    // moves exactly while the pointer is captured.
    const auto isCapturedAfter = [&](InputEvent event) {
        Input::Push(std::move(event));
        Input::Push(input::PointerMovedBy{{5, 0}});
        rig.Frame();
        EXPECT_EQ(Axes::Get("Mouse X") != 0, Input::IsPointerCaptured());
        return Input::IsPointerCaptured();
    };
    EXPECT_FALSE(isCapturedAfter(input::ControlChanged{"<Mouse>/rightButton", 1}));
    EXPECT_FALSE(isCapturedAfter(input::ControlChanged{"<Mouse>/leftButton", 1}));
    EXPECT_EQ(Actions::Find("Player/LeftClick").Value().x, 0) << "that click was for the HUD";
    EXPECT_TRUE(isCapturedAfter(input::ControlChanged{"<Mouse>/rightButton", 0}));
    EXPECT_FALSE(isCapturedAfter(input::FocusChanged{false}));
    EXPECT_TRUE(isCapturedAfter(input::FocusChanged{true}));

    // Holds add up: dropping the first changes nothing while the second is alive.
    InputHold first = Input::FreePointer(), second = Input::FreePointer();
    first = {};
    EXPECT_FALSE(Input::IsPointerCaptured());
    second = {};
    EXPECT_TRUE(Input::IsPointerCaptured());
}

}  // namespace
}  // namespace forecourt
