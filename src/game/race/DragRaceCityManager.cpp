/*
 * Decides which street racers stand in town. A day change sets up a random number of them from the
 * front of the list and removes the cars of the rest, while the update event sets up those flagged
 * in the race's scene data. Both go by list position, so reordering the list changes who appears.
 */
#include "game/race/DragRaceCityManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/TimeManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceStreetRacerController.h"

namespace forecourt {
namespace {

/// The first day of a new game has no racers.
constexpr int firstRaceDay = 2;

}  // namespace

void DragRaceCityManager::OnEnable() {
    Listen(EventManager::OfficeEvents().UpdateDragRaceManager, &DragRaceCityManager::HandleUpdateDragRaceManager);
}

void DragRaceCityManager::OnFirstFrame() { FollowTheDay(*this); }

void DragRaceCityManager::TimeControl(const DayInfo& info) {
    const int count = static_cast<int>(dragRaceStreetRacers.size());
    if (IsTutorial() || info.totalDay < firstRaceDay || count == 0) return;
    const int shown = Random().Range(1, count + 1);
    Log::Info("randomIndex = {}", shown);
    if (info.infoType != DayInfo::InfoType::Day) return;
    for (int id = 0; id < count; ++id) {
        DragRaceStreetRacerController* racer = dragRaceStreetRacers[id].Get();
        if (!racer) continue;
        // With three racers and a draw of 2, places 0 and 1 are set up and place 2 loses its car.
        if (id < shown)
            racer->Setup(*this);
        else
            racer->RemoveCar();
    }
}

void DragRaceCityManager::HandleUpdateDragRaceManager(const DragRaceSceneData& data) {
    for (std::size_t id = 0; id < dragRaceStreetRacers.size() && id < data.openRacers.size(); ++id)
        if (data.openRacers[id] && dragRaceStreetRacers[id]) dragRaceStreetRacers[id]->Setup(*this);
    // The flags must be read before this, since the node carrying them goes.
    data.GetNode().Destroy();
}

}  // namespace forecourt
