/*
 * Subscribes to the input actions once, at construction, and turns their callbacks into stored
 * values and events. Passing forwards every callback, Raising fires only when the action is
 * performed, and Storing keeps an axis value to be read later. Handlers wrapped by FindingDevice
 * first update the device, which SetDevice announces through deviceChanged when it differs.
 */
#include "game/player/InputReader.h"

#include <utility>

#include "engine/input/Actions.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

// These helpers capture the reader's members by reference, so the reader must stay where it is
// while the subscriptions last; its copy constructor is deleted.
auto Passing(InputReader::RawEvent& event) {
    return [&event](const ActionCallback& callback) { event(callback); };
}

template <class... Args>
auto Raising(Event<Args...>& event, Args... args) {
    return [&event, args...](const ActionCallback& callback) {
        if (callback.IsPerformed()) event(args...);
    };
}

auto Storing(float& value) {
    // The phase is not tested, so the callback that ends a press updates the value too and a pedal
    // does not stay where it was.
    return [&value](const ActionCallback& callback) { value = callback.value.x; };
}

}  // namespace

InputReader::InputReader() {
    WirePlayer();
    WireCar();
    On("Tablet/Hide", FindingDevice(Raising(PlayerHideItem)));
    // Escape is matched by its bare name, not by a map path, so each map that has such an action
    // raises the same event.
    for (Action& action : Actions::All())
        if (action.Name() == "Escape")
            subscriptions.push_back(action.triggered.Subscribe(FindingDevice(Raising(Escape))));
}

void InputReader::WirePlayer() {
    On("Player/Move", Passing(playerInput.playerMove));
    On("Player/Look", [this](const ActionCallback& callback) {
        // The value is stored before the event is raised, so a listener that reads lookInput gets
        // the new one.
        playerInput.lookInput = callback.value;
        playerInput.playerLook(callback);
    });
    On("Player/Run", Passing(playerInput.playerRun));
    On("Player/Jump", FindingDevice([this](const ActionCallback& callback) {
           if (callback.IsPerformed()) playerInput.playerJump(callback);
       }));
    On("Player/Interact", FindingDevice(Raising(playerInput.playerInteract)));
    // Every phase is passed on, because a held tool such as HandCleaner needs the Canceled
    // callback to know of the release.
    On("Player/LeftClick", FindingDevice(Passing(Fire)));
    On("Player/DropItem", FindingDevice(Raising(PlayerHideItem)));
    On("Player/OpenInventory", FindingDevice(Raising(playerInput.playerInventory)));
    On("Player/SkillPanel", FindingDevice(Raising(playerInput.playerSkillPanel)));
}

void InputReader::WireCar() {
    On("Car/Throttle", Storing(carInput.gas));
    On("Car/Brake", Storing(carInput.brake));
    On("Car/Steering", Storing(carInput.steering));
    On("Car/Handbrake", Storing(carInput.handBrake));
    On("Car/NOS", Storing(carInput.nos));
    On("Car/Horn", Raising(carInput.horn));
    On("Car/Low Beam Lights", Raising(carInput.lowLight));
    On("Car/High Beam Lights", Raising(carInput.highLight));
    On("Car/Indicator Left", Raising(carInput.leftIndicator));
    On("Car/Indicator Right", Raising(carInput.rightIndicator));
    On("Car/Indicator Hazard", Raising(carInput.allIndicator));
    On("Car/Start/Stop Engine", Raising(carInput.startStopEngine));
    On("Car/ExitCar", Raising(carInput.exitCar));
    On("Car/Change Camera", Raising(carInput.changeCam));
    On("Car/Gear Shift Up", Raising(carInput.gearUp));
    On("Car/Gear Shift Down", Raising(carInput.gearDown));
    // The argument is bound here, so each performed press raises gearN with true; this wiring does
    // not raise it with false.
    On("Car/N Gear", Raising(carInput.gearN, true));
}

void InputReader::On(std::string_view action, Handler handler) {
    subscriptions.push_back(Actions::Find(action).triggered.Subscribe(std::move(handler)));
}

InputReader::Handler InputReader::FindingDevice(Handler handler) {
    return [this, handler = std::move(handler)](const ActionCallback& callback) {
        // The device is settled first, so anything the handler opens can already show prompts for
        // the right one.
        FindDevice(callback);
        handler(callback);
    };
}

void InputReader::FindDevice(const ActionCallback& callback) {
    // An on-screen button is no device of its own: the keys or the pad last used stay the device.
    if (callback.device == DeviceKind::Touchscreen) return;
    // Only two answers come from here: whatever is used together with the keyboard counts as
    // Keyboard, and the rest as GamePad.
    SetDevice(AreUsedTogether(callback.device, DeviceKind::Keyboard) ? Device::Keyboard : Device::GamePad);
}

bool InputReader::IsByTouch() { return Input::LastDevice() == DeviceKind::Touchscreen; }

void InputReader::SetDevice(Device found) {
    // Setting the same device again ends here, so deviceChanged is raised only on a real change,
    // after the new value is in place.
    if (std::exchange(device, found) == found) return;
    Log::Info("device değişti! yeni device : <b>{}</b>", NameOf(found));
    deviceChanged();
}

}  // namespace forecourt
