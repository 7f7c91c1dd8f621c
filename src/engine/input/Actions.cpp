/*
 * Static access to the run's `ActionSet`. Whatever changes who may listen sets its field first and
 * then calls `Settle`, which acts at once, or after the current dispatch when called from a
 * handler.
 */
#include "engine/input/Actions.h"

#include "engine/input/ActionSet.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

Action& Actions::Find(std::string_view mapAndName) { return PerRun<ActionSet>().Find(mapAndName); }

std::span<Action> Actions::All() { return PerRun<ActionSet>().actions; }

void Actions::SwitchMap(std::string_view map) {
    ActionSet& set = PerRun<ActionSet>();
    // A map exists only through its actions. An unknown name leaves the active map as it was.
    if (std::ranges::count(set.actions, map, &Action::Map) == 0)
        return Log::Error("There is no action map \"{}\"", map);
    set.activeMap = map;
    set.Settle();
}

std::string_view Actions::ActiveMap() { return PerRun<ActionSet>().activeMap; }

void Actions::SetEnabled(bool on) {
    ActionSet& set = PerRun<ActionSet>();
    set.isEnabled = on;
    set.Settle();
}

bool Actions::IsEnabled() { return PerRun<ActionSet>().isEnabled; }

void Actions::ResetBindings() {
    for (Action& action : All()) action.ResetBindings();
}

}  // namespace forecourt
