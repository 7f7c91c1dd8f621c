/*
 * Translates SDL's numbers for keys, buttons and axes into the control paths that the rest of the
 * input code uses. The tables hold runs of consecutive SDL numbers, and PathOf walks them,
 * counting up from the first number of a row until it meets the wanted one. A number that no row
 * covers gives an empty path.
 */
#include "engine/input/SdlControlNames.h"

#include <span>

#include <fmt/core.h>

namespace forecourt::sdl {
namespace {

/// Controls that SDL numbers one after the other, from `first`; their names are parted by spaces.
struct Row {
    int first;
    std::string_view names;
};

// A name's place in its row decides its number, so a name left out or put in shifts all that
// follow. A gap in SDL's numbering needs a new row.
constexpr Row keys[] = {
    {SDL_SCANCODE_A, "a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0"},
    {SDL_SCANCODE_RETURN, "enter escape backspace tab space minus equals leftBracket rightBracket backslash"},
    {SDL_SCANCODE_SEMICOLON, "semicolon quote backquote comma period slash capsLock"},
    {SDL_SCANCODE_F1, "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12"},
    {SDL_SCANCODE_INSERT, "insert home pageUp delete end pageDown rightArrow leftArrow downArrow upArrow"},
    {SDL_SCANCODE_KP_DIVIDE, "numpadDivide numpadMultiply numpadMinus numpadPlus numpadEnter"},
    {SDL_SCANCODE_KP_1, "numpad1 numpad2 numpad3 numpad4 numpad5 numpad6 numpad7 numpad8 numpad9 numpad0 numpadPeriod"},
    {SDL_SCANCODE_LCTRL, "leftCtrl leftShift leftAlt leftMeta rightCtrl rightShift rightAlt rightMeta"},
    {SDL_SCANCODE_AC_BACK, "escape"},  // A phone's back button.
};
constexpr Row mouseButtons[] = {{SDL_BUTTON_LEFT, "leftButton middleButton rightButton"}};
// The guide button lies between select and start in SDL's order. No row covers it, so it has no
// path.
constexpr Row padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth buttonEast buttonWest buttonNorth select"},
    {SDL_CONTROLLER_BUTTON_START, "start leftStickPress rightStickPress leftShoulder rightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up dpad/down dpad/left dpad/right"},
};
constexpr Row padAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "leftStick/x leftStick/y rightStick/x rightStick/y leftTrigger rightTrigger"}};

std::string PathOf(std::string_view device, std::span<const Row> rows, int wanted) {
    for (auto [number, names] : rows) {
        // For mouse button 2 the row starts at 1 with leftButton; that name is cut off, the number
        // becomes 2 and middleButton is returned.
        for (; !names.empty(); ++number) {
            const std::string_view name = names.substr(0, names.find(' '));
            if (number == wanted) return fmt::format("<{}>/{}", device, name);
            // The last name has no space after it, so the cut is limited to what is left.
            names.remove_prefix(std::min(name.size() + 1, names.size()));
        }
    }
    return {};
}

}  // namespace

std::string KeyPath(SDL_Scancode key) { return PathOf("Keyboard", keys, key); }
std::string MouseButtonPath(int button) { return PathOf("Mouse", mouseButtons, button); }
std::string PadButtonPath(int button) { return PathOf("Gamepad", padButtons, button); }
std::string PadAxisPath(int axis) { return PathOf("Gamepad", padAxes, axis); }

}  // namespace forecourt::sdl
