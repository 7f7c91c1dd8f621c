/*
 * Feeds key, pad, wheel and mouse input through the action maps and checks what the InputReader
 * passes on: events for presses, plain values for driving, and the device last used. A test
 * selects an action map, touches the controls and runs a frame so that the input reaches the
 * reader.
 */
#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "game/player/InputReader.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace hands;

TEST(InputReader, EachControlRaisesItsOneEventInItsOwnMode) {
    using enum InputType;
    Rig rig;
    InputReader& reader = PerRun<InputReader>();
    auto& car = reader.carInput;
    auto& player = reader.playerInput;
    const struct {
        InputType mode;
        std::string key, padButton;
        Event<>* event;
    } cases[] = {{Player, "e", "buttonNorth", &player.playerInteract},
                 {Player, "tab", "start", &player.playerInventory},
                 {Player, "i", "buttonWest", &player.playerSkillPanel},
                 {Player, "q", "buttonEast", &reader.PlayerHideItem},
                 {Tablet, "q", "buttonEast", &reader.PlayerHideItem},
                 {OfficeEdit, "escape", "select", &reader.Escape},
                 {Car, "escape", "select", &reader.Escape},
                 {Car, "e", "buttonNorth", &car.exitCar},
                 {Car, "i", "buttonWest", &car.startStopEngine},
                 {Car, "h", "leftStickPress", &car.horn},
                 {Car, "c", "rightStickPress", &car.changeCam},
                 {Car, "l", "dpad/up", &car.lowLight},
                 {Car, "k", "start", &car.highLight},
                 {Car, "z", "dpad/left", &car.leftIndicator},
                 {Car, "x", "dpad/right", &car.rightIndicator},
                 {Car, "v", "dpad/down", &car.allIndicator},
                 {Car, "rightShift", "rightShoulder", &car.gearUp},
                 {Car, "leftCtrl", "leftShoulder", &car.gearDown}};
    std::vector<Event<>*> raised;
    // Escape and PlayerHideItem appear in two rows each. The IsSet check gives such an event a
    // single listener; a second one would record each press twice and break the count below.
    for (const auto& each : cases)
        if (!each.event->IsSet()) each.event->Add([&raised, event = each.event] { raised.push_back(event); });

    for (const auto& [mode, key, padButton, event] : cases) {
        raised.clear();
        // Each control is tried in its own mode and then in Sleep, where it must raise nothing.
        for (const InputType each : {mode, Sleep}) {
            Actions::SwitchMap(NameOf(each));
            Tap("<Keyboard>/" + key);
            Tap("<Gamepad>/" + padButton);
            rig.Frame();
        }
        // Two entries of the same event are expected: one for the key and one for the pad button,
        // both tapped in the row's own mode. A press that also raised another listed event, or one
        // that got through in Sleep, would make the list differ.
        EXPECT_EQ(raised, std::vector(2, event)) << key << " in " << NameOf(mode);
    }
}

TEST(InputReader, DrivingValuesFollowTheControlsAndRestOutsideTheCar) {
    Rig rig;
    const InputReader::CarInput& car = PerRun<InputReader>().carInput;
    // Reads the fields afresh at each call, as car refers to the live object.
    const auto values = [&] { return std::array{car.gas, car.brake, car.steering, car.nos, car.handBrake}; };
    Actions::SwitchMap("Car");
    Set("<Wheel>/throttle", .75f);
    Set("<Gamepad>/leftTrigger", .25f);
    Hold("<Keyboard>/a");
    // The handbrake is set through its action, as an on-screen control would do it, and not
    // through a device.
    Actions::Find("Car/Handbrake").SetFromScreen(1);
    rig.Frame();
    EXPECT_EQ(values(), (std::array{.75f, .25f, -1.f, 0.f, 1.f}));
    // The throttle, the trigger and the key are still held when the map changes, and no frame runs
    // before the check. Leaving the car must therefore clear all five values at once.
    Actions::SwitchMap("GameUI");
    EXPECT_EQ(values(), (std::array<float, 5>{}));
}

TEST(InputReader, ButtonsChangeTheDeviceButMovingDoesNot) {
    // The order of the steps matters, since the device carries over from one to the next. The
    // stick and the trigger leave it at Keyboard, the pad button changes it to GamePad, the w key
    // does not change it back, and the mouse button does, as the mouse counts as Keyboard.
    const std::pair<const char*, Device> steps[] = {{"<Gamepad>/leftStick/x", Device::Keyboard},
                                                    {"<Gamepad>/rightTrigger", Device::Keyboard},
                                                    {"<Gamepad>/buttonSouth", Device::GamePad},
                                                    {"<Keyboard>/w", Device::GamePad},
                                                    {"<Mouse>/leftButton", Device::Keyboard}};
    Rig rig;
    const InputReader& reader = PerRun<InputReader>();
    Actions::SwitchMap("Player");
    for (const auto& [control, device] : steps) {
        Tap(control);
        rig.Frame();
        EXPECT_EQ(reader.device, device) << control;
    }
}

}  // namespace
}  // namespace forecourt
