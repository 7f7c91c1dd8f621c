#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Element.h"
#include "game/player/InputType.h"

namespace forecourt {

/// A picture of one control of a pad, which the canvas draws into whatever rectangle it is given.
struct PadSprite {
    /// What the picture shows, for messages and tests: "Y", "triangle", "left stick".
    std::string name;
    Element::Painter paint;

    explicit operator bool() const { return static_cast<bool>(paint); }
};

/// The pictures of the pad's buttons that prompts show: `xbox` for `GamePad`, `ps` for `DualShock`.
class GamePadIcons {
public:
    /// One picture for each control of a pad.
    struct GamePadItem {
        PadSprite buttonSouth, buttonNorth, buttonEast, buttonWest;
        PadSprite startButton, selectButton;
        PadSprite leftTrigger, rightTrigger, leftShoulder, rightShoulder;
        PadSprite dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
        PadSprite leftStick, rightStick, leftStickPress, rightStickPress;

        /// By the control's whole path, "<Gamepad>/buttonNorth"; none for a path that has no picture.
        const PadSprite* GetSprite(std::string_view controlPath) const;
    };

    GamePadItem xbox, ps;

    /// The set for a kind of pad, or none for keys and wheels.
    const GamePadItem* For(Device device) const;
};

}  // namespace forecourt
