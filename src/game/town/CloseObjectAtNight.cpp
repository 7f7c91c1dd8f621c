/*
 * At each change it is told of, shows one list of objects, hides the other and sets the materials'
 * glow. Anything but night counts as day.
 */
#include "game/town/CloseObjectAtNight.h"

#include "engine/scene/Node.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"

namespace forecourt {

void CloseObjectAtNight::OnFirstFrame() { FollowTheDay(*this); }

void CloseObjectAtNight::TimeControl(const DayInfo& info) {
    const bool isNight = info.infoType == DayInfo::InfoType::Night;
    KellHelper::SetActiveList(openDay, !isNight);
    KellHelper::SetActiveList(openNight, isNight);
    for (const MaterialObj& material : renderers) material.SetGlowing(isNight);
}

}  // namespace forecourt
