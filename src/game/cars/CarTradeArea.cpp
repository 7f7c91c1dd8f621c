/*
 * Opens and closes the car market as the time of day changes. TimeControl ignores days that are
 * not open days; on the others it calls Open, which shows the stalls and reserves cars by tier, or
 * Close, which clears them. The base class then places the reserved cars over time and reports
 * back through OnSpawningDone. Only after that does OnUpdate start to hide or show the cars by
 * distance.
 */
#include "game/cars/CarTradeArea.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Only the fuller quality setting fills the empty bays with low cars.
constexpr int fullerQuality = 0;

}  // namespace

void CarTradeArea::OnFirstFrame() {
    FollowTheDay(*this);
    // A panel that was set beforehand is kept.
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager(); ui && !tradePanel)
        tradePanel = ui->miniPanels.carTradeAreaPanel;
}

bool CarTradeArea::IsOpenOn(Day day) const { return KellHelper::IsInList(openDays, day); }

void CarTradeArea::TimeControl(const DayInfo& info) {
    using enum DayInfo::InfoType;
    LogSpawner(fmt::format("{}_timeInfo.infoType", DayKindName(info.infoType)));
    if (!IsOpenOn(info.day)) return;
    if (info.infoType == Day || info.infoType == InitMe) {
        LogSpawner("Start Spawning Car Market");
        // Clearing this before Open pauses the distance test, so the group is not hidden while new
        // cars are still arriving.
        isReady = false;
        Open();
    } else if (info.infoType == Night || info.infoType == Sleep) {
        LogSpawner(info.infoType == Night ? "Closing Car Market" : "Sleep Closing Car Market");
        isReady = false;
        Close();
    }
}

void CarTradeArea::Open() {
    if (tradePanel) tradePanel->SetActive(true);
    if (body) body->SetActive(true);
    // The distance test may have left the group hidden at the last closing.
    if (carParents) carParents->SetActive(true);
    const CarsData& catalogue = Catalogue();
    const int high = KellHelper::GetRandomIntByVector2(HighRatio), mid = KellHelper::GetRandomIntByVector2(MidRatio);
    AddRounds(high, catalogue.highCars);
    AddRounds(mid, catalogue.midCars);
    // The drawn counts, not the placed ones, leave room for the low cars.
    if (Preferences::GetInt("performance") == fullerQuality && AdsManager::isTutorialEnd())
        AddRounds(static_cast<int>(spawnPoints.size()) - high - mid, catalogue.lowCars);
    StartSpawning();
}

// A round that finds no free point or no usable record is lost rather than retried, so fewer cars
// than count may be reserved. Each Reserve takes its point out of the next round's draw.
void CarTradeArea::AddRounds(int count, const std::vector<CarData*>& tier) {
    for (int round = 0; round < count; ++round) {
        Node* point = RandomFreePoint();
        if (!point) continue;
        const CarData* data = RandomOf(tier);
        if (!data || data->prefabAddress.empty()) continue;
        Reserve(*data, *point);
    }
}

void CarTradeArea::Close() {
    isReady = false;
    isOpenToday = false;
    if (tradePanel) tradePanel->SetActive(false);
    ClearCars();
    if (body) body->SetActive(false);
}

void CarTradeArea::SpawnCar(const CarData& data, Node& point) {
    if (!PlaceBuyable(data, point)) Log::Info("car trade area car is null");
}

void CarTradeArea::OnSpawningDone() {
    isOpenToday = true;
    LogSpawner("Done Spawning Car Market");
}

void CarTradeArea::OnUpdate() {
    if (!isReady || !isOpenToday || !carParents) return;
    // At exactly 75 the cars are still shown. SetActive is called only when the state has to
    // change.
    if (DistanceToPlayer() > seenFrom) {
        if (carParents->IsActiveSelf()) carParents->SetActive(false);
    } else if (!carParents->IsActiveSelf()) {
        carParents->SetActive(true);
        // What was switched off for being out of view while the group was away comes back with it.
        for (const Ref<Car>& car : cars)
            if (car) car->GetNode().SetActive(true);
    }
}

}  // namespace forecourt
