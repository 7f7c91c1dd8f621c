#pragma once

#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace forecourt {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Wheel, Touchscreen };

namespace input {

/// A key, button or axis has a new value. Buttons, triggers and pedals go from 0 to 1; sticks and steering from -1 to
/// 1, right and up being positive. Keys are named by their place on a US keyboard.
///
///     <Keyboard>/  a..z 0..9 f1..f12 space enter numpadEnter escape tab backspace delete home end pageUp pageDown
///                  upArrow downArrow leftArrow rightArrow leftShift rightShift leftCtrl rightCtrl leftAlt rightAlt ...
///     <Mouse>/     leftButton rightButton middleButton
///     <Gamepad>/   buttonSouth buttonEast buttonWest buttonNorth start select leftShoulder rightShoulder
///                  leftTrigger rightTrigger leftStickPress rightStickPress dpad/up dpad/down dpad/left dpad/right
///                  leftStick/x leftStick/y rightStick/x rightStick/y
///     <Wheel>/     steering throttle brake clutch button0.. dpad/up dpad/down dpad/left dpad/right
struct ControlChanged {
    std::string path;
    float value = 0;
    /// Tells two pads apart. Any number will do, announced by `DeviceAdded` or not.
    int device = 0;
};

/// A key has been held for long enough to be typed again.
struct KeyRepeated {
    std::string path;
};

struct TextTyped {
    /// UTF-8.
    std::string text;
};

struct PointerMovedTo {
    /// In pixels from the screen's top left corner.
    Vec2 position;
};

/// The mouse itself has moved. This is what turns the view; it does not move the pointer.
struct PointerMovedBy {
    /// In the mouse's counts, right and down being positive.
    Vec2 counts;
};

struct Scrolled {
    /// Right and away from the player are positive.
    Vec2 notches;
};

struct FingerChanged {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int id = 0;
    /// In pixels from the screen's top left corner.
    Vec2 position;
};

struct DeviceAdded {
    int device = 0;
    DeviceKind kind = DeviceKind::Gamepad;
    std::string name;
};

struct DeviceRemoved {
    int device = 0;
};

struct Tilted {
    /// Where gravity pulls, in g: x to the screen's right, y to its top, z out of it.
    Vec3 gravity;
};

struct FocusChanged {
    bool hasFocus = true;
};

/// The game was put away (minimised, or sent to the background of a phone) or brought back.
struct PauseChanged {
    bool isPaused = false;
};

/// The system is short of memory and asks the game to free what it can.
struct MemoryLow {};

}  // namespace input

/// Something the player did. Real devices and tests speak in these alike.
using InputEvent =
    std::variant<input::ControlChanged, input::KeyRepeated, input::TextTyped, input::PointerMovedTo,
                 input::PointerMovedBy, input::Scrolled, input::FingerChanged, input::DeviceAdded, input::DeviceRemoved,
                 input::Tilted, input::FocusChanged, input::PauseChanged, input::MemoryLow>;

}  // namespace forecourt
