#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

// A control is named by a path such as "<Gamepad>/leftStick/up": its kind of device, then its place on it.

namespace forecourt {

enum class ControlShape {
    /// From 0 to 1: a key, a trigger, a pedal, one direction of a stick.
    Button,
    /// From -1 to 1.
    Axis,
    Vector,
    /// The way that the mouse or its wheel went in one frame.
    Travel,
};

std::optional<DeviceKind> DeviceOf(std::string_view path);
ControlShape ShapeOf(std::string_view path);

/// Whether the two are one for the player, as keyboard and mouse are.
bool AreUsedTogether(DeviceKind a, DeviceKind b);

/// "Keyboard", "Mouse", "Gamepad", "Wheel" or "Touchscreen".
std::string_view DisplayName(DeviceKind kind);
/// What a prompt calls the control: "E", "Left Shift", "D-Pad Up".
std::string DisplayName(std::string_view path);

}  // namespace forecourt
