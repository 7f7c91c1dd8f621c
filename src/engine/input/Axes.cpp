/*
 * Answers for an axis with whichever feed is furthest from zero, the on-screen value being the
 * first candidate and so winning a tie.
 */
#include "engine/input/Axes.h"

#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

float Fed(const ActionFile::Axis& axis, const Action& action) {
    const float value = action.Value()[axis.component];
    if (!action.IsTravel()) return value * axis.scale;
    // Dividing by the frame time cancels the caller's multiplication: 6 counts at a scale of 0.5
    // in 0.02 s give 150, and 150 times 0.02 is 3 again.
    return Time::Delta() > 0 ? value * axis.travelScale / Time::Delta() : 0;
}

}  // namespace

float Axes::Get(std::string_view name) {
    ActionSet& set = PerRun<ActionSet>();
    const ActionSet::Axis& axis = set.FindAxis(name);
    // The on-screen value stays set while actions are silenced, so it has to be held back here.
    if (!set.isEnabled || Input::IsGameplaySilenced()) return 0;
    float furthest = axis.fromScreen;
    for (const Action* action : axis.feeds)
        if (const float fed = Fed(axis.declared, *action); std::abs(fed) > std::abs(furthest)) furthest = fed;
    return furthest;
}

void Axes::Set(std::string_view name, float value) { PerRun<ActionSet>().FindAxis(name).fromScreen = value; }

}  // namespace forecourt
