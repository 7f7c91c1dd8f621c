/*
 * Finds the picture for a pad's control in two steps: the device picks a set, then the control's
 * path picks a field in it through one table that both sets share. Either step can answer null, so
 * callers check both. The pointers lead into this object and hold only as long as it does.
 */
#include "game/player/GamePadIcons.h"

#include "engine/system/Log.h"

namespace forecourt {
namespace {

using Field = PadSprite GamePadIcons::GamePadItem::*;
using Item = GamePadIcons::GamePadItem;

// Each row names a field, not a picture, so one row serves both sets; a new control needs its
// field and its row here.
constexpr std::pair<std::string_view, Field> pictures[] = {
    {"<Gamepad>/buttonSouth", &Item::buttonSouth},
    {"<Gamepad>/buttonNorth", &Item::buttonNorth},
    {"<Gamepad>/buttonEast", &Item::buttonEast},
    {"<Gamepad>/buttonWest", &Item::buttonWest},
    {"<Gamepad>/start", &Item::startButton},
    {"<Gamepad>/select", &Item::selectButton},
    {"<Gamepad>/leftTrigger", &Item::leftTrigger},
    {"<Gamepad>/rightTrigger", &Item::rightTrigger},
    {"<Gamepad>/leftShoulder", &Item::leftShoulder},
    {"<Gamepad>/rightShoulder", &Item::rightShoulder},
    {"<Gamepad>/dpad", &Item::dpad},
    {"<Gamepad>/dpad/up", &Item::dpadUp},
    {"<Gamepad>/dpad/down", &Item::dpadDown},
    {"<Gamepad>/dpad/left", &Item::dpadLeft},
    {"<Gamepad>/dpad/right", &Item::dpadRight},
    {"<Gamepad>/leftStick", &Item::leftStick},
    {"<Gamepad>/leftStick/left", &Item::leftStick},
    // The sets have always shown the right stick for the left stick pushed to the right.
    {"<Gamepad>/leftStick/right", &Item::rightStick},
    {"<Gamepad>/rightStick", &Item::rightStick},
    {"<Gamepad>/leftStickPress", &Item::leftStickPress},
    {"<Gamepad>/rightStickPress", &Item::rightStickPress},
};

}  // namespace

const PadSprite* GamePadIcons::GamePadItem::GetSprite(std::string_view controlPath) const {
    Log::Info("pad picture for {}", controlPath);
    // Paths match whole, so the one ending in dpad/up finds dpadUp and not dpad. A listed control
    // whose picture has no painter gives null, just like a path that is not listed.
    for (const auto& [path, field] : pictures)
        if (path == controlPath) return this->*field ? &(this->*field) : nullptr;
    return nullptr;
}

const GamePadIcons::GamePadItem* GamePadIcons::For(Device device) const {
    if (device == Device::GamePad) return &xbox;
    if (device == Device::DualShock) return &ps;
    return nullptr;
}

}  // namespace forecourt
