/*
 * Decides which actions may hear the controls, and passes every change on to them. `Dispatch`
 * notes the conditions it worked under, and `Settle` dispatches again if they have changed since.
 */
#include "engine/input/ActionSet.h"

#include "engine/input/Input.h"
#include "engine/input/Rebinding.h"
#include "engine/system/Log.h"

namespace forecourt {

ActionSet::ActionSet() : ActionSet(ActionFile::Load()) {}

// `actions` is declared before the three references, so it is filled by the time `Find` runs for
// them. The references and the feeds of the axes point into that vector: adding or removing
// actions later would leave them dangling.
ActionSet::ActionSet(ActionFile file)
    : actions(std::move(file.actions)),
      navigate(Find(file.navigate)),
      submit(Find(file.submit)),
      cancel(Find(file.cancel)) {
    for (const ActionFile::Axis& declared : file.axes) {
        Axis& axis = axes.emplace_back(declared);
        for (const std::string& action : declared.actions) axis.feeds.push_back(&Find(action));
    }
}

Action& ActionSet::Find(std::string_view mapAndName) {
    for (Action& action : actions)
        if (action.IsCalled(mapAndName)) return action;
    Log::Fatal("There is no input action \"{}\"", mapAndName);
}

ActionSet::Axis& ActionSet::FindAxis(std::string_view name) {
    for (Axis& axis : axes)
        if (axis.declared.name == name) return axis;
    Log::Fatal("There is no input axis \"{}\"", name);
}

ActionSet::Hearing ActionSet::CurrentHearing() const {
    const Action::Deafness screens{.toAll = Rebinding::IsRunning(), .toKeys = Input::IsTyping()};
    // Gameplay is deaf wherever screens are, and for reasons of its own besides.
    const Action::Deafness gameplay{.toAll = screens.toAll || !isEnabled || Input::IsGameplaySilenced(),
                                    .toKeys = screens.toKeys,
                                    .toMouse = Input::IsPointerLent()};
    return {activeMap, gameplay, screens};
}

void ActionSet::Dispatch(std::span<const std::string_view> justPressed) {
    isDispatching = true;
    dispatchedWith = CurrentHearing();
    for (Action& action : actions) {
        const bool worksScreens = &action == &navigate || &action == &submit || &action == &cancel;
        // The map is compared twice because a handler may switch it during this loop. The
        // remaining actions of both maps then miss this press, and those not at rest are brought
        // there by the last branch.
        if (worksScreens)
            action.Refresh(dispatchedWith.screens, justPressed);
        else if (action.Map() == dispatchedWith.map && action.Map() == activeMap)
            action.Refresh(dispatchedWith.gameplay, justPressed);
        else if (action.Value() != Vec2())
            action.Refresh({.toAll = true}, {});
    }
    // Must come before `Settle`, which does nothing while this is set.
    isDispatching = false;
    Settle();
}

void ActionSet::Settle() {
    // A handler that switches maps is answered once the press has been dealt with, or the new map would hear it too.
    if (!isDispatching && CurrentHearing() != dispatchedWith) Dispatch();
}

}  // namespace forecourt
