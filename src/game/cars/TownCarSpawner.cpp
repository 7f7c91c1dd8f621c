#include "game/cars/TownCarSpawner.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/KellHelper.h"
#include "game/monetization/AdsManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// The quality setting that takes the second, smaller, set of ranges.
constexpr int lighterQuality = 1;

}  // namespace

void TownCarSpawner::Open() {
    if (isOpening) return;
    isReady = false;
    if (carParents) carParents->SetActive(true);
    isOpening = true;

    const bool tutorial = !AdsManager::isTutorialEnd();
    openedForTutorial = tutorial;
    if (tutorial) {
        PlaceTutorialCar();
        return;
    }
    const bool lighter = Preferences::GetInt("performance") == lighterQuality;
    const int total = KellHelper::GetRandomIntByVector2(lighter ? randomMinMax_ : randomMinMax);
    int mid = KellHelper::GetRandomIntByVector2(lighter ? midCount_ : midCount);
    int low = KellHelper::GetRandomIntByVector2(lighter ? lowCount_ : lowCount);
    for (int round = 0; round < total; ++round) {
        Node* point = RandomFreePoint();
        if (!point) continue;
        if (const CarData* data = NextTierCar(mid, low)) Reserve(*data, *point);
    }
    StartSpawning();
}

void TownCarSpawner::PlaceTutorialCar() {
    // The lessons look for this model by name; any very low car stands in for it in a catalogue without one.
    const CarsData& catalogue = Catalogue();
    const CarData* data = catalogue.GetCarByName(tutorialCarName);
    if (!data) data = RandomOf(catalogue.veryLowCars);
    if (data && tutorialCarSpawn && tutorialCarSpawn->Children().empty()) SpawnCar(*data, *tutorialCarSpawn);
    isOpening = false;
    isReady = true;
    LogSpawner("Done Spawning Town tutorial");
}

void TownCarSpawner::Close() {
    if (isClosing) return;
    isClosing = true;
    isReady = false;
    ClearCars();
    isOpening = false;
    openedForTutorial = false;
    isClosing = false;
}

void TownCarSpawner::SpawnCar(const CarData& data, Node& point) {
    if (data.prefabAddress.empty()) return;
    Car* car = PlaceBuyable(data, point);
    if (!car || AdsManager::isTutorialEnd()) return;
    if (car->vehicleController) car->vehicleController->useDamage = false;
    Log::Info("Tutorial not end {}", AdsManager::isTutorialEnd());
}

void TownCarSpawner::OnSpawningDone() {
    isOpening = false;
    LogSpawner("Done Spawning Town");
}

void TownCarSpawner::OnUpdate() {
    // Lessons skipped or ended during the day: the town fills up for the rest of it.
    if (openedForTutorial && AdsManager::isTutorialEnd()) {
        openedForTutorial = false;
        Open();
    }
    ShowWhileNear(minRange);
}

}  // namespace forecourt
