/*
 * Fills and empties the street market as the day turns. `TimeControl` sorts each call into opening
 * or closing, and `Open` first reserves a car and a point for each round and only then starts the
 * spawning. `SpawnCar` places a car for sale, and each frame the cars are shown or hidden by
 * distance.
 */
#include "game/cars/BuyCarSpawner.h"

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/CarData.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"

namespace forecourt {
namespace {

/// A resumed game from this hour on waits for the next morning.
constexpr float lateHour = 19;

}  // namespace

void BuyCarSpawner::OnFirstFrame() { FollowTheDay(*this); }

void BuyCarSpawner::TimeControl(const DayInfo& info) {
    using enum DayInfo::InfoType;
    Log::Info("{}", DayKindName(info.infoType));
    // A game resumed at 18 opens the market, one resumed at 19 closes it.
    const bool opens = info.infoType == Day || (info.infoType == InitMe && info.clock < lateHour);
    // `None` has to leave here, or it would fall through to the closing below.
    if (info.infoType == None) return;
    if (opens) {
        LogSpawner(info.infoType == Day ? "Start Spawning Town" : "Init Open Sleep Town");
        isReady = false;
        if (carParents) carParents->SetActive(true);
        Open();
        return;
    }
    LogSpawner(info.infoType == Night   ? "Closing Town"
               : info.infoType == Sleep ? "Closing Sleep Town"
                                        : "Init Closing Sleep Town");
    isReady = false;
    Close();
}

void BuyCarSpawner::Open() {
    // By default 4 to 6 cars, with 1 mid and 2 low among them, which leaves 1 to 3 very low.
    const int total = KellHelper::GetRandomIntByVector2(randomMinMax);
    int mid = KellHelper::GetRandomIntByVector2(midCount), low = KellHelper::GetRandomIntByVector2(lowCount);
    for (int round = 0; round < total; ++round) {
        // With no room left, the round is lost but its tier is not used up.
        Node* point = RandomFreePoint();
        if (!point) continue;
        const CarData* data = NextTierCar(mid, low);
        if (!data) {
            Log::Info("data is null");
            continue;
        }
        Reserve(*data, *point);
    }
    StartSpawning();
}

void BuyCarSpawner::Close() { ClearCars(); }

void BuyCarSpawner::SpawnCar(const CarData& data, Node& point) {
    // A car without a prefab is skipped with a warning, so fewer cars may stand there than were
    // drawn.
    if (data.prefabAddress.empty()) {
        Log::Warning("{} no have car prefab!", data.GetName());
        return;
    }
    PlaceBuyable(data, point);
}

void BuyCarSpawner::OnSpawningDone() { LogSpawner("Done Spawning Town"); }

void BuyCarSpawner::OnUpdate() { ShowWhileNear(minRange); }

}  // namespace forecourt
