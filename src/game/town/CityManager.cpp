/*
 * Follows the day to open and close the town's car spawner and to switch the lights. Day and night
 * change both, while sleep closes the cars and leaves the lights as they are.
 */
#include "game/town/CityManager.h"

#include "engine/scene/Node.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/TimeManager.h"
#include "game/town/NightLightManager.h"

namespace forecourt {

void CityManager::OnFirstFrame() { FollowTheDay(*this); }

namespace {

/// A game resumed from this hour on keeps the streets empty until the next morning.
constexpr float lateHour = 19;

}  // namespace

void CityManager::TimeControl(const DayInfo& info) {
    using enum DayInfo::InfoType;
    // A game resumed at 18.5 opens the cars. At 19 neither condition holds, so the spawner is told
    // nothing until a later event.
    const bool opens = info.infoType == Day || (info.infoType == InitMe && info.clock < lateHour);
    const bool closes = info.infoType == Night || info.infoType == Sleep;
    if (townCarSpawner && opens) townCarSpawner->Open();
    if (townCarSpawner && closes) townCarSpawner->Close();
    if (info.infoType == Day) SetLights(false);
    if (info.infoType == Night) SetLights(true);
}

void CityManager::SetLights(bool on) {
    containerLights->SetActive(on);
    containerPoleLights->SetActive(on);
    NightLightManager::Instance()->EnableEmission(on);
}

}  // namespace forecourt
