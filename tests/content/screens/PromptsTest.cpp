/*
 * Follows an action's binding to what the player sees for it: a key's name, a pad's picture or,
 * failing a picture, the control's name. InputReader holds the device in hand, InputManager holds
 * the picture sets, and the prompts and rebinding rows draw on both. Some tests set the device
 * directly, others send input events and let the reader notice the change. Bindings and the active
 * action map are reached through static calls, so a test that needs a certain map switches to it
 * first.
 */
#include <gmock/gmock.h>

#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Rebinding.h"
#include "game/player/GamePadIcons.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/ui/InputDisplayer.h"
#include "game/ui/RebindButton.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

struct Prompts : CanvasRig {
    Prompts() {
        Localization::SetLanguage("English");
        // The pictures have to be in place before a prompt is mounted, because the tests look them
        // up through the manager.
        manager.gamePadIcons = DrawnGamePadIcons();
        Frame();
    }

    /// A prompt for the action, as the HUD shows one.
    InputDisplayer& Prompt(std::string action) {
        return *Mount(canvas, KeyPrompt(std::move(action))).GetNode().Get<InputDisplayer>();
    }
    // Gives an empty string while the key's panel is hidden, so "" in a test means that no key is
    // shown, whatever text the label still holds.
    static std::string KeyOf(const InputDisplayer& prompt) {
        return prompt.keyboardKeyPanel->IsActive() ? prompt.keyText->GetShownText() : "";
    }
    // Returns a pointer into the manager's own set. Tests compare these addresses, so a prompt has
    // to show that very sprite and not a copy of it.
    const PadSprite* Xbox(const char* path) const { return manager.gamePadIcons->xbox.GetSprite(path); }

    // Members are initialised before the constructor's body, which is why the body can already
    // hand the pictures to the manager.
    InputManager& manager = Root().AddChild("input").Add<InputManager>();
    InputReader& reader = PerRun<InputReader>();
};

TEST_F(Prompts, ShowTheKeyForKeysAndThePadsPictureForAPad) {
    // A null picture means that the prompt must have no sprite and must hide its pad panel.
    const struct {
        const char* action;
        Device device;
        const char* key;
        const char* picture;
    } cases[] = {
        {"Player/Interact", Device::Keyboard, "E", nullptr},
        {"Player/Interact", Device::GamePad, "", "<Gamepad>/buttonNorth"},
        {"Player/Run", Device::Keyboard, "LEFT SHIFT", nullptr},
        // The first binding of the pad's kind: the stick, not the arrows.
        {"Player/Move", Device::GamePad, "", "<Gamepad>/leftStick"},
        {"Player/Move", Device::Keyboard, "W/S/A/D", nullptr},
        {"OfficeEdit/Remove", Device::GamePad, "", "<Gamepad>/dpad/down"},
        // A pad's control without a picture shows its name: the stick's axis that steers has none.
        {"Car/Steering", Device::GamePad, "LEFT STICK X", nullptr},
    };
    for (const auto& [action, device, key, picture] : cases) {
        // Set before the prompt is mounted, so each case starts with its device already in hand;
        // switching under a mounted prompt is tested separately.
        reader.device = device;
        InputDisplayer& prompt = Prompt(action);
        Frame();
        EXPECT_EQ(KeyOf(prompt), key) << action << " " << NameOf(device);
        EXPECT_EQ(prompt.sprite, picture ? Xbox(picture) : nullptr) << action << " " << NameOf(device);
        EXPECT_EQ(prompt.gamePadPanel->IsActive(), picture != nullptr) << action;
    }
}

TEST_F(Prompts, TheSpritesGoByTheWholePathWithTheLeftStickPushedRightShowingTheRightStick) {
    const GamePadIcons& icons = *manager.gamePadIcons;
    EXPECT_EQ(icons.xbox.GetSprite("<Gamepad>/leftStick/left"), &icons.xbox.leftStick);
    // This pairing is intended: pushing the left stick right maps to the right stick's sprite,
    // while pushing it left maps to the left stick's.
    EXPECT_EQ(icons.xbox.GetSprite("<Gamepad>/leftStick/right"), &icons.xbox.rightStick);
    EXPECT_EQ(icons.ps.GetSprite("<Gamepad>/start"), &icons.ps.startButton);
    // A path without a picture gives null and is logged. The lookup needs the full path, so
    // "buttonNorth" without its "<Gamepad>/" prefix finds nothing either.
    EXPECT_EQ(icons.xbox.GetSprite("<Gamepad>/leftStick/up"), nullptr);
    EXPECT_EQ(icons.xbox.GetSprite("buttonNorth"), nullptr);
    EXPECT_TRUE(HasLogged("<Gamepad>/leftStick/up"));
    EXPECT_EQ(icons.xbox.buttonNorth.name, "Y");
    EXPECT_EQ(icons.ps.buttonNorth.name, "triangle");
    // The wheel has no picture set at all, so callers have to expect null here.
    EXPECT_EQ(icons.For(Device::Logitech), nullptr);
}

TEST_F(Prompts, FollowTheDeviceInHandAtOnceAndAPadPluggedInOrPulledOut) {
    Actions::SwitchMap("Player");
    InputDisplayer& prompt = Prompt("Player/Interact");
    Frame();
    ASSERT_EQ(KeyOf(prompt), "E");

    // The button pressed is not the one that the prompt shows: any use of the pad is enough to
    // change the picture.
    Pad("buttonWest");
    EXPECT_EQ(prompt.sprite, Xbox("<Gamepad>/buttonNorth")) << "a pad's button was pressed";
    Key("escape");
    EXPECT_EQ(KeyOf(prompt), "E");
    // Screens take no actions, and still the pad that works them is the player's.
    Actions::SwitchMap("GameUI");
    Pad("dpad/down");
    EXPECT_EQ(prompt.sprite, Xbox("<Gamepad>/buttonNorth")) << "a pad worked a screen";
    // The mouse counts as the keyboard's side, so a click brings the key back.
    Click(Vec2(5, 5));
    EXPECT_EQ(KeyOf(prompt), "E");
    Actions::SwitchMap("Player");

    // The number 7 identifies the pad; the later change and removal have to carry it to be matched
    // with this device.
    Send(input::DeviceAdded{7, DeviceKind::Gamepad, "pad"});
    EXPECT_EQ(prompt.sprite, Xbox("<Gamepad>/buttonNorth")) << "a pad was plugged in";
    // Pulled out with its trigger held, the pad leaves nothing running.
    Send(input::ControlChanged{"<Gamepad>/rightTrigger", 1, 7});
    // Makes sure that the trigger really drives the action, or the 0 after the removal would prove
    // nothing.
    ASSERT_EQ(Actions::Find("Player/Run").Value().x, 1);
    Send(input::DeviceRemoved{7});
    EXPECT_EQ(Actions::Find("Player/Run").Value().x, 0);
    // With the pad gone the prompt falls back to the key without a key being pressed.
    EXPECT_EQ(KeyOf(prompt), "E");
}

TEST_F(Prompts, AHintSaysWhatItsKeyDoes) {
    // The first argument picks the binding, which shows as "E"; the second is the translation key,
    // which reads "Get out" in English.
    Element& hint = Mount(canvas, KeyHint("Car/ExitCar", "drive_exit"));
    Frame();
    EXPECT_THAT(inspection::VisibleTexts(), testing::IsSupersetOf({"E", "Get out"}));
    reader.SetDevice(Device::GamePad);
    Frame();
    EXPECT_EQ(hint.GetNode().Get<InputKeyDisplayer>()->sprite, Xbox("<Gamepad>/buttonNorth"));
}

TEST_F(Prompts, ARowOfTheRebindingPageShowsItsDevicesBindingAndARebindShowsEverywhere) {
    // These rows have no widgets mounted, as only RowBinding is asked. It goes by the row's own
    // device, not by the device in hand.
    const auto Row = [&](Device device, const char* action) -> RebindButton& {
        RebindButton& row = Root().AddChild("row").Add<RebindButton>();
        row.device = device;
        row.action = action;
        return row;
    };
    EXPECT_EQ(Row(Device::Keyboard, "Car/Throttle").RowBinding()->Path(), "<Keyboard>/w");
    EXPECT_EQ(Row(Device::GamePad, "Car/Throttle").RowBinding()->Path(), "<Gamepad>/rightTrigger");
    EXPECT_EQ(Row(Device::Logitech, "Car/Throttle").RowBinding()->Path(), "<Wheel>/throttle");
    // Jump has no binding on the wheel, and the row reports that as null.
    EXPECT_EQ(Row(Device::Logitech, "Player/Jump").RowBinding(), nullptr);

    InputDisplayer& prompt = Prompt("Player/Interact");
    Rebinding::Start(Actions::Find("Player/Interact"), DeviceKind::Keyboard);
    // A mouse button must neither be taken as the new binding nor end the wait for one.
    Tap(Input::leftButton);
    Run(.3f);
    ASSERT_TRUE(Rebinding::IsRunning()) << "a mouse button is no answer";
    Key("f");
    Run(.3f);
    ASSERT_FALSE(Rebinding::IsRunning());
    // The prompt was mounted before the rebind, so it has to pick up the new key by itself.
    EXPECT_EQ(KeyOf(prompt), "F");
    // Puts Player/Interact back on E, which the other tests here expect.
    Actions::ResetBindings();
}

TEST_F(Prompts, ARebindingRowShowsItsBindingInCapitalsOrAsThePadsPicture) {
    const auto mountRow = [&](Device device, const char* action) -> RebindButton& {
        // The device and action are set on the button before its widgets are built. Each Bind then
        // fills a field of the button, so that it can reach its text, icon and panels. Row inside
        // is the layout widget.
        Element& row =
            Mount(canvas, Widget::RuledBy<RebindButton>([=](RebindButton& button) {
                      button.device = device;
                      button.action = action;
                      return Row({KeyCap().Bind(button.bindingText).Bind(button.keyboardKeyPanel),
                                  PadPicture(52).Hidden().Bind(button.bindingIcon).Bind(button.gamePadPanel)});
                  }));
        Frame();
        return *row.GetNode().Get<RebindButton>();
    };
    // The wheel has no pictures, so its row shows the control's name in capitals, as a key's row
    // does.
    const struct {
        Device device;
        const char* action;
        const char* text;
        bool hasPicture;
    } cases[] = {
        {Device::Keyboard, "Player/Run", "LEFT SHIFT", false},
        {Device::GamePad, "Player/Interact", "", true},
        {Device::Logitech, "Car/Throttle", "THROTTLE", false},
    };
    for (const auto& [device, action, text, hasPicture] : cases) {
        const RebindButton& row = mountRow(device, action);
        EXPECT_EQ(row.keyboardKeyPanel->IsActive() ? row.bindingText->GetShownText() : "", text) << action;
        EXPECT_EQ(row.gamePadPanel->IsActive(), hasPicture) << action;
        // The icon needs something to draw with as well as a visible panel, or the row would show
        // an empty space.
        if (hasPicture) EXPECT_TRUE(row.bindingIcon->painter) << action;
    }
}

TEST_F(Prompts, AWheelIsAWheelAndItsPedalsAndSteeringDrive) {
    // The kind given by the event has to be kept as it is: the "<Wheel>/" bindings depend on it.
    // The number 3 ties the later events to this device.
    Send(input::DeviceAdded{3, DeviceKind::Wheel, "Racing Wheel"});
    ASSERT_EQ(Input::Devices().size(), 1u);
    EXPECT_EQ(Input::Devices()[0].kind, DeviceKind::Wheel);
    // Throttle and steering are actions of the "Car" map, so it has to be active before the
    // controls move.
    Actions::SwitchMap("Car");
    Send(input::ControlChanged{"<Wheel>/throttle", .8f, 3});
    Send(input::ControlChanged{"<Wheel>/steering", -.5f, 3});
    EXPECT_FLOAT_EQ(reader.carInput.gas, .8f);
    EXPECT_FLOAT_EQ(reader.carInput.steering, -.5f);
    // The throttle is still at .8 when the wheel goes, so the reader has to clear it without a
    // release event.
    Send(input::DeviceRemoved{3});
    EXPECT_EQ(reader.carInput.gas, 0) << "a wheel pulled out leaves no pedal down";
}

}  // namespace
}  // namespace forecourt
