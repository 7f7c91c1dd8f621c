/*
 * Works out the device, shape and display name of a control from the text of its path alone. Only
 * the device is checked against a list; an unknown place on it still gets a shape and a name.
 */
#include "engine/input/ControlPath.h"

#include <array>
#include <cctype>

namespace forecourt {
namespace {

// Positions are cast to and from `DeviceKind`, so the order has to follow that enum.
constexpr std::array<std::string_view, 5> deviceNames{"Keyboard", "Mouse", "Gamepad", "Wheel", "Touchscreen"};

/// Where spelling the path out would not say what is printed on the control.
constexpr std::pair<std::string_view, std::string_view> ownNames[] = {
    {"<Keyboard>/escape", "Esc"},   {"<Mouse>/leftButton", "LMB"}, {"<Mouse>/rightButton", "RMB"},
    {"<Mouse>/delta", "Mouse"},     {"<Mouse>/travel", "Mouse"},   {"<Mouse>/middleButton", "MMB"},
    {"<Gamepad>/buttonSouth", "A"}, {"<Gamepad>/buttonEast", "B"}, {"<Gamepad>/buttonWest", "X"},
    {"<Gamepad>/buttonNorth", "Y"},
};

/// "leftStick/up" gives "Left Stick Up", and "button4" gives "Button 4".
std::string SpellOut(std::string_view place) {
    std::string words;
    // Starting as a slash makes the first letter a capital.
    unsigned char last = '/';
    for (const unsigned char letter : place) {
        // A word ends where a small letter meets a capital or a digit. The exception for "F" keeps
        // "f5" together as "F5", where "button4" is split.
        const bool endsWord = std::islower(last) && (std::isupper(letter) || (std::isdigit(letter) && words != "F"));
        if (endsWord || letter == '/') words += ' ';
        if (letter != '/') words += static_cast<char>(last == '/' ? std::toupper(letter) : letter);
        last = letter;
    }
    return words;
}

}  // namespace

std::optional<DeviceKind> DeviceOf(std::string_view path) {
    const std::size_t end = path.find(">/");
    if (!path.starts_with('<') || end == path.npos) return {};
    // In "<Gamepad>/leftStick" the end is at 8, so the 7 letters from 1 on are "Gamepad".
    const auto found = std::ranges::find(deviceNames, path.substr(1, end - 1));
    if (found == deviceNames.end()) return {};
    return static_cast<DeviceKind>(found - deviceNames.begin());
}

ControlShape ShapeOf(std::string_view path) {
    if (path == "<Mouse>/delta" || path == "<Mouse>/travel" || path == "<Mouse>/scroll") return ControlShape::Travel;
    if (path.ends_with("Stick") || path.ends_with("/dpad") || path == "<Mouse>/position") return ControlShape::Vector;
    if (path.ends_with("Stick/x") || path.ends_with("Stick/y") || path == "<Wheel>/steering") return ControlShape::Axis;
    // The fallback also takes in "leftStick/up", keys and any path it does not recognise.
    return ControlShape::Button;
}

bool AreUsedTogether(DeviceKind a, DeviceKind b) {
    const auto isOnDesk = [](DeviceKind kind) { return kind == DeviceKind::Keyboard || kind == DeviceKind::Mouse; };
    return a == b || (isOnDesk(a) && isOnDesk(b));
}

std::string_view DisplayName(DeviceKind kind) { return deviceNames[static_cast<std::size_t>(kind)]; }

std::string DisplayName(std::string_view path) {
    for (const auto& [named, name] : ownNames)
        if (named == path) return std::string(name);
    // "<Gamepad>/dpad/up" is cut to "dpad/up" and spelled "Dpad Up", which the replacement below
    // turns into "D-Pad Up".
    std::string name = SpellOut(path.substr(path.find('/') + 1));
    constexpr std::string_view directionPad = "Dpad";
    if (name.starts_with(directionPad)) name.replace(0, directionPad.size(), "D-Pad");
    return name;
}

}  // namespace forecourt
