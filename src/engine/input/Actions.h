#pragma once

#include <span>
#include <string_view>

#include "engine/input/Action.h"

namespace forecourt {

/// The actions of `data/input-actions.json`. They are grouped in maps, of which one listens at a time; at first none.
class Actions {
public:
    /// By "Map/Action". Asking for one that is not declared is fatal.
    static Action& Find(std::string_view mapAndName);
    static std::span<Action> All();

    /// Cancels what is under way in the old map. The new map's value actions report where their controls stand, and
    /// its buttons wait for a fresh press. May be called from an action's handler.
    static void SwitchMap(std::string_view map);
    static std::string_view ActiveMap();

    /// Switches the whole set off or on. Screens can be worked either way.
    static void SetEnabled(bool on);
    static bool IsEnabled();

    /// Takes back every rebinding.
    static void ResetBindings();
};

}  // namespace forecourt
