#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/input/Action.h"
#include "engine/scene/Event.h"
#include "game/player/InputType.h"

namespace forecourt {

/// Turns the actions into the plain values and events that the rules use: `PerRun<InputReader>()`.
class InputReader {
public:
    using RawEvent = Event<const ActionCallback&>;

    struct CarInput {
        float gas = 0, brake = 0, steering = 0, nos = 0, handBrake = 0;
        Event<> leftIndicator, rightIndicator, allIndicator, startStopEngine, lowLight, highLight;
        Event<> exitCar, changeCam, horn, gearUp, gearDown;
        Event<bool> gearN;
    };

    struct PlayerInputs {
        Event<> playerSkillPanel;
        Vec2 lookInput;
        RawEvent playerMove, playerLook;
        Event<> playerInteract, playerInventory;
        RawEvent playerJump, playerRun;
    };

    InputReader();
    InputReader(const InputReader&) = delete;

    /// What the player last pressed a button on. Moving and looking do not change it, so prompts do not flicker.
    Device device = Device::Keyboard;
    /// A copy of the input manager's mode.
    InputType currentInput = InputType::Player;
    CarInput carInput;
    PlayerInputs playerInput;
    Event<> Escape, PlayerHideItem;
    RawEvent Fire;
    /// Raised when `device` has changed.
    Event<> deviceChanged;

    /// Whether the player last touched the screen. Prompts then show no key, as the on-screen button is the key.
    static bool IsByTouch();
    /// Takes note of the device that the player now holds, as a pad plugged in or pulled out tells.
    void SetDevice(Device found);

private:
    using Handler = RawEvent::Handler;

    void WirePlayer();
    void WireCar();
    void On(std::string_view action, Handler handler);
    /// The same handler, after the device check.
    Handler FindingDevice(Handler handler);
    void FindDevice(const ActionCallback& callback);

    std::vector<Subscription> subscriptions;
};

}  // namespace forecourt
