#pragma once

#include <string>
#include <vector>

#include "engine/input/Action.h"

namespace forecourt {

class Json;

/// What `input-actions.json` declares. Actions are referred to as "Map/Action".
struct ActionFile {
    /// A virtual axis, and how actions feed it.
    struct Axis {
        std::string name;
        std::vector<std::string> actions;
        /// Which of an action's two dimensions it takes.
        int component = 0;
        /// For keys and sticks.
        float scale = 1;
        /// For the mouse and its wheel: what the axis adds up to, over time, for one count or notch.
        float travelScale = 1;
    };

    std::vector<Action> actions;
    std::vector<Axis> axes;
    /// The actions that work screens. They listen whichever map is active.
    std::string navigate, submit, cancel;

    /// Throws a `StartupError` for a file that makes no sense.
    static ActionFile From(const Json& json);
    /// The one that ships with the game.
    static ActionFile Load();
};

}  // namespace forecourt
