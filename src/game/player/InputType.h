#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"

namespace forecourt {

/// The input mode. Each has an action map of its own name.
enum class InputType { Player, Car, GameUI, Tablet, Computer, Sleep, OfficeEdit };

/// The kinds of device that prompts and the rebinding page tell apart. `Keyboard` includes the mouse, and `Logitech`
/// stands for any steering wheel.
enum class Device { Keyboard, GamePad, DualShock, Logitech };

constexpr std::string_view NameOf(InputType type) {
    constexpr std::string_view names[] = {"Player", "Car", "GameUI", "Tablet", "Computer", "Sleep", "OfficeEdit"};
    return names[static_cast<int>(type)];
}

constexpr std::string_view NameOf(Device device) {
    constexpr std::string_view names[] = {"Keyboard", "GamePad", "DualShock", "Logitech"};
    return names[static_cast<int>(device)];
}

/// What to ask `Action::FindBinding` and `Rebinding::Start` for.
constexpr DeviceKind KindOf(Device device) {
    constexpr DeviceKind kinds[] = {DeviceKind::Keyboard, DeviceKind::Gamepad, DeviceKind::Gamepad, DeviceKind::Wheel};
    return kinds[static_cast<int>(device)];
}

}  // namespace forecourt
