/*
 * Pushes control changes into the input queue, runs frames and checks what actions, axes and
 * rebinding make of them. An action is heard only while its map is the current one, so most tests
 * switch maps first. Phases records an action's callbacks as letters, which lets a test compare a
 * whole sequence at once. The last test covers the reading of action files.
 */
#include <gmock/gmock.h>

#include "engine/input/ActionFile.h"
#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Rebinding.h"
#include "engine/system/Json.h"
#include "engine/system/StartupError.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace hands;

/// Notes an action's phases as S, P and C.
class Phases {
public:
    // The phase serves as an index into "SPC", so the letters must stay in the order of the enum's
    // values.
    explicit Phases(std::string_view action)
        : listening(Actions::Find(action).triggered.Subscribe(
              [this](const ActionCallback& callback) { heard += "SPC"[static_cast<int>(callback.phase)]; })) {}

    // Leaves the record empty, so the next call returns only what came after this one.
    std::string Take() { return std::exchange(heard, {}); }

private:
    std::string heard;
    // Declared after the string so that it is destroyed first; the callback writes to the string
    // and must end before it.
    Subscription listening;
};

TEST(Actions, EachTypeGoesThroughItsPhases) {
    const struct {
        // Run is a button: it starts once at .55, survives the dip to .45 and ends at 0. Throttle
        // reports each new value and is cancelled at 0. Click passes every change on as performed,
        // even the 0. Run says nothing in a map it does not belong to.
        const char *map, *action, *control, *phases;
    } cases[] = {{"Player", "Player/Run", "<Gamepad>/rightTrigger", "SPC"},
                 {"Car", "Car/Throttle", "<Gamepad>/rightTrigger", "SPPPC"},
                 {"GameUI", "GameUI/Click", "<Mouse>/leftButton", "PPPP"},
                 {"Sleep", "Player/Run", "<Gamepad>/rightTrigger", ""}};
    Rig rig;
    for (const auto& [map, action, control, expected] : cases) {
        Actions::SwitchMap(map);
        Phases phases(action);
        // All four values arrive within one frame and must be handled one by one; reading just the
        // last would show no press.
        for (const float value : {.55f, .45f, 1.f, 0.f}) Set(control, value);
        rig.Frame();
        EXPECT_EQ(phases.Take(), expected) << action << " in " << map;
    }
}

TEST(Actions, TheKeyThatSwitchesMapsDoesNotFireInTheNewOne) {
    Rig rig;
    Actions::SwitchMap("Player");
    // Switches maps from inside a callback, while the events of the frame are still being worked
    // through.
    Actions::Find("Player/Interact").triggered.Add([](const ActionCallback& callback) {
        if (callback.IsPerformed()) Actions::SwitchMap("Car");
    });
    Phases interact("Player/Interact"), exit("Car/ExitCar");
    Hold("<Keyboard>/w");
    Hold("<Keyboard>/e");
    Tap("<Keyboard>/h");
    rig.Frame();
    // The final C comes from the switch, which ends Interact although its key is still down.
    EXPECT_EQ(interact.Take(), "SPC");
    EXPECT_EQ(exit.Take(), "");
    EXPECT_EQ(Axes::Get("Vertical"), 0);
    // W was held before the switch and counts at once as throttle, while the held E must first be
    // released before it can work ExitCar.
    EXPECT_EQ(Actions::Find("Car/Throttle").Value().x, 1);

    Release("<Keyboard>/e");
    Hold("<Keyboard>/e");
    rig.Frame();
    EXPECT_EQ(exit.Take(), "SP");
}

TEST(Actions, SilenceAndSwitchingOffBringEverythingToRestUntilTheyEnd) {
    Rig rig;
    Actions::SwitchMap("Player");
    Axes::Set("Horizontal", .5f);
    Hold("<Keyboard>/w");
    InputHold silence;
    // Both ways take false for off. Assigning an empty InputHold drops the one that was silencing
    // gameplay.
    const std::function<void(bool)> ways[] = {[&](bool on) { silence = on ? InputHold() : Input::SilenceGameplay(); },
                                              Actions::SetEnabled};
    for (const auto& setListening : ways) {
        Phases run("Player/Run"), jump("Player/Jump");
        // In the second round Shift is still down from the first, and only a new press starts Run
        // again.
        Release("<Keyboard>/leftShift");
        Hold("<Keyboard>/leftShift");
        rig.Frame();
        setListening(false);
        // Pressed while nothing listens; it must be lost, not delivered later.
        Tap("<Keyboard>/space");
        rig.Frame();
        EXPECT_EQ(Vec2(Axes::Get("Horizontal"), Axes::Get("Vertical")), Vec2());
        setListening(true);
        rig.Frame();
        EXPECT_EQ(Vec2(Axes::Get("Horizontal"), Axes::Get("Vertical")), Vec2(.5f, 1));
        // The C comes from the switching off. Shift is still down afterwards but does not start
        // Run again, whereas the held W counts once more.
        EXPECT_EQ(run.Take() + "|" + jump.Take(), "SPC|");
    }
}

TEST(Axes, WalkingIsAsFastInEveryDirectionAndAStickAtRestIsStill) {
    const struct {
        std::vector<input::ControlChanged> controls;
        Vec2 axes;
    } cases[] = {{{{"<Keyboard>/w", 1}, {"<Keyboard>/a", 1}}, {-.707f, .707f}},
                 {{{"<Keyboard>/w", 1}, {"<Keyboard>/s", 1}}, {}},
                 {{{"<Gamepad>/leftStick/x", .1f}, {"<Gamepad>/leftStick/y", -.1f}}, {}},
                 {{{"<Gamepad>/leftStick/y", -.95f}}, {0, -1}},
                 {{{"<Gamepad>/leftStick/y", .3f}, {"<Gamepad>/dpad/right", 1}}, {1, 0}}};
    for (const auto& [controls, axes] : cases) {
        Rig rig;
        Actions::SwitchMap("Player");
        for (const auto& control : controls) Input::Push(control);
        rig.Frame();
        EXPECT_NEAR(Axes::Get("Horizontal"), axes.x, .001f) << controls.back().path;
        EXPECT_NEAR(Axes::Get("Vertical"), axes.y, .001f) << controls.back().path;
    }
}

TEST(Axes, TheMouseTurnsTheSameAngleAtAnyFrameRate) {
    constexpr float sensitivity = 15;
    for (const int framesASecond : {4, 30, 250}) {
        // An App of its own lets the test choose the length of each frame.
        App app({.folders = {ShippedDataFolder()}});
        Actions::SwitchMap("Player");
        Input::SetPointerCaptured(true);
        Vec2 degrees;
        // The pointer moves only during the first of two seconds. The rest lets delayed movement
        // arrive and would reveal a view that keeps turning.
        for (int frame = 0; frame < 2 * framesASecond; ++frame) {
            if (frame < framesASecond) Input::Push(input::PointerMovedBy{Vec2(1000, 500) / float(framesASecond)});
            app.Frame(1.f / framesASecond, App::Draw::No);
            // The product contains the frame's duration, so the axis must hold a speed, not a
            // distance, for the sum to be the same at 4 and at 250 frames a second.
            degrees += Vec2(Axes::Get("Mouse X"), Axes::Get("Mouse Y")) * sensitivity * Time::Delta();
        }
        EXPECT_NEAR(degrees.x, 90, .01f) << framesASecond;
        EXPECT_NEAR(degrees.y, -45, .01f) << framesASecond;
    }
}

TEST(Rebinding, TakesTheNextFittingControlSilentlyUntilReset) {
    Rig rig;
    Actions::SwitchMap("Player");
    Action& jump = Actions::Find("Player/Jump");
    Phases jumps("Player/Jump"), interacts("Player/Interact");
    Rebinding::Start(jump, DeviceKind::Keyboard);
    // The mouse and the pad are not the device asked for, so rebinding must go on waiting.
    Tap("<Mouse>/leftButton");
    Tap("<Gamepad>/buttonSouth");
    rig.Run(1);
    EXPECT_TRUE(Rebinding::IsRunning());
    Hold("<Keyboard>/e");
    rig.Run(.2f);
    EXPECT_FALSE(Rebinding::IsRunning());
    EXPECT_EQ(jump.FindBinding(DeviceKind::Keyboard)->DisplayName(), "E");
    // E also belongs to Interact, yet neither action may hear the key that is being chosen.
    EXPECT_EQ(jumps.Take() + interacts.Take(), "");

    const auto jumpsWith = [&](const char* control) {
        // E is still held from the rebinding, and a tap needs a fresh press to be noticed.
        Release(control);
        Tap(control);
        rig.Frame();
        return !jumps.Take().empty();
    };
    EXPECT_TRUE(jumpsWith("<Keyboard>/e"));
    // Only the keyboard binding was replaced; the pad's must keep working.
    EXPECT_TRUE(jumpsWith("<Gamepad>/buttonSouth"));
    EXPECT_FALSE(jumpsWith("<Keyboard>/space"));
    Actions::ResetBindings();
    EXPECT_TRUE(jumpsWith("<Keyboard>/space"));
    EXPECT_FALSE(jumpsWith("<Keyboard>/e"));
}

TEST(Rebinding, FitsTheBindingItReplaces) {
    const struct {
        const char* action;
        DeviceKind device;
        // The outer list is pressed one entry after another, for bindings with several parts such
        // as left and right. Controls in an inner list arrive together, and only one that fits the
        // binding may be taken: the stick rather than Start for steering, the D-pad rather than
        // the half-pushed stick for the horn.
        std::vector<std::vector<input::ControlChanged>> presses;
        const char* name;
    } cases[] = {
        {"Car/Steering", DeviceKind::Keyboard, {{{"<Keyboard>/j", 1}}, {{"<Keyboard>/leftAlt", 1}}}, "J/Left Alt"},
        {"Car/Steering",
         DeviceKind::Gamepad,
         {{{"<Gamepad>/start", 1}, {"<Gamepad>/rightStick/x", -1}}},
         "Right Stick X"},
        {"Player/Move", DeviceKind::Gamepad, {{{"<Gamepad>/rightStick/y", 1}}}, "Right Stick"},
        {"Car/Horn", DeviceKind::Gamepad, {{{"<Gamepad>/leftStick/x", .6f}, {"<Gamepad>/dpad/up", 1}}}, "D-Pad Up"},
        {"Car/RGear", DeviceKind::Wheel, {{{"<Wheel>/button12", 1}}}, "Button 12"},
        {"Player/LeftClick", DeviceKind::Keyboard, {{{"<Keyboard>/f10", 1}}}, "F10"}};
    for (const auto& [name, device, presses, expected] : cases) {
        Rig rig;
        Action& action = Actions::Find(name);
        Rebinding::Start(action, device);
        for (const auto& together : presses) {
            for (const auto& control : together) Input::Push(control);
            rig.Run(.2f);
        }
        // Stops before the next line would use a binding that is not there.
        ASSERT_TRUE(action.FindBinding(device)) << name;
        EXPECT_EQ(action.FindBinding(device)->DisplayName(), expected);
    }
}

TEST(Rebinding, EscapeCancelsItAndDoesNothingElse) {
    Rig rig;
    Actions::SwitchMap("GameUI");
    Phases escape("GameUI/Escape");
    std::vector<bool> endings;
    Rebinding::Ended().Add([&](bool isCompleted) { endings.push_back(isCompleted); });
    Rebinding::Start(Actions::Find("Player/Move"), DeviceKind::Keyboard);
    // Fills the first of the four parts, after which "down" is asked for.
    Tap("<Keyboard>/t");
    rig.Run(.2f);
    EXPECT_EQ(Rebinding::PartName(), "down");
    Tap("<Keyboard>/escape");
    rig.Frame();
    EXPECT_THAT(endings, testing::ElementsAre(false));
    // The T already chosen is thrown away with the rest; a binding is replaced whole or not at
    // all.
    EXPECT_EQ(Actions::Find("Player/Move").FindBinding(DeviceKind::Keyboard)->DisplayName(), "W/S/A/D");
    EXPECT_EQ(escape.Take(), "");
    EXPECT_FALSE(Input::WasCancelled());
}

TEST(ActionFile, AMistakeIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"maps": [{"actions": [{"type": "lever"}]}]})", "lever"},
        {R"({"maps": [{"actions": [{"type": "value", "bindings": [{"path": "<Harp>/c"}]}]}]})", "<Harp>/c"},
        {R"({"axes": [{"actions": ["Boat/Row"]}]})", "Boat/Row"}};
    // The texts are well-formed JSON, so the error comes from reading the actions, and its message
    // must contain the faulty word.
    for (const auto& [text, named] : cases)
        EXPECT_THAT([&] { ActionFile::From(*Json::Parse(text)); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr(named)));
}

}  // namespace
}  // namespace forecourt
