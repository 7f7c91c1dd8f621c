#include "game/town/CityManager.h"

#include "engine/scene/Node.h"
#include "game/core/TimeManager.h"
#include "game/town/NightLightManager.h"

namespace forecourt {

void CityManager::OnFirstFrame() { FollowTheDay(*this); }

void CityManager::TimeControl(const DayInfo& info) {
    if (info.infoType == DayInfo::InfoType::Day) SetLights(false);
    if (info.infoType == DayInfo::InfoType::Night) SetLights(true);
}

void CityManager::SetLights(bool on) {
    containerLights->SetActive(on);
    containerPoleLights->SetActive(on);
    NightLightManager::Instance()->EnableEmission(on);
}

}  // namespace forecourt
