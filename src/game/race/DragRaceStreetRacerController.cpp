/*
 * Takes a street racer from setup to the offer of a race. Setup draws a map and places a random
 * rival car; a talk then picks the player's nearest car and either refuses it with a notice or
 * packs both cars, their poses and the stake into a new DragRaceSceneData for the entry panel. The
 * rival's model, the stake and the race record all read currentData, so they describe the same
 * car. raceData holds the prepared race until ExitArea destroys it.
 */
#include "game/race/DragRaceStreetRacerController.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/race/DragRaceCityManager.h"
#include "game/race/DragRaceStake.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

/// From this much damage on, a car does not run.
constexpr float brokenDownDamage = 70;
constexpr float noticeSeconds = 3;

}  // namespace

// The limit itself counts as broken down: 70 is refused, 69.9 still passes.
bool IsBrokenDown(const CarData& record) { return record.totalDamageValue >= brokenDownDamage; }

void DragRaceStreetRacerController::ApplyRemoteConfig() {
    dragRaceConfig = DataContainer::Get().dragRaceConfig;
    mvRatio = dragRaceConfig.mvRatio;
    speedRatio = dragRaceConfig.speedRatio;
}

void DragRaceStreetRacerController::Setup(DragRaceCityManager& manager) {
    GetNode().SetActive(true);
    cityManager = manager;
    dragRaceScene = (dragRaceSceneSo ? *dragRaceSceneSo : DragRaceSceneAsset::Get()).GenerateRandomMap();
    // The old car has to go first, because SpawnRandomCar only overwrites the reference and would
    // leave that car standing.
    if (raceCar) raceCar->DestroyCar();
    SpawnRandomCar();
}

void DragRaceStreetRacerController::RemoveCar() {
    if (raceCar) raceCar->DestroyCar();
    raceCar = nullptr;
    GetNode().SetActive(false);
}

void DragRaceStreetRacerController::SpawnRandomCar() {
    const CarsData& catalogue = carsData ? *carsData : CarsData::Get();
    const CarData& entry = catalogue.GetRandomCarForDragRce();
    currentData = CarData::CreateDragRaceData(entry);
    if (!carSPPoint) return;
    raceCar = CarTemplates::Create(entry, carSPPoint->Position(), carSPPoint->EulerAngles());
    if (raceCar) raceCar->GetCarSetupController().SetupDragRaceModel(currentData);
}

Car* DragRaceStreetRacerController::NearestCar() const {
    const Office* office = EventManager::OfficeEvents().Office();
    if (!office) return nullptr;
    Car* nearest = nullptr;
    // The best distance starts at the reach and shrinks with each hit. With a reach of 20 and cars
    // at 25, 12 and 9, the first is passed over, 12 becomes the bound and 9 wins.
    float nearestDistance = minDis;
    for (const Ref<Car>& car : office->allCars) {
        if (!car) continue;
        const float distance = Distance(car->GetNode(), GetNode());
        if (distance < nearestDistance) {
            nearest = car.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void DragRaceStreetRacerController::OnInteract() {
    if (!EventManager::OfficeEvents().Office()) return;
    // Only the nearest car is judged: a wreck at distance 5 ends the talk even if a sound car
    // stands at 8.
    rangePlayerCar = NearestCar();
    if (!rangePlayerCar) return Notify("ui_dragRace_cantFindCar", noticeSeconds);
    const CarData& mine = rangePlayerCar->carData;
    if (IsBrokenDown(mine)) return Notify("ui_drivePanel_carBrokeDown", noticeSeconds);
    if (rangePlayerCar->IsCarrierTruck()) return Notify("ui_dragRace_cantFindCar", noticeSeconds);

    // Drops the race of an earlier talk, whose node would otherwise stay behind once raceData
    // points to the new one.
    ExitArea();
    DragRaceSceneData& race = DragRaceSceneData::Create();
    // The loop stops at the shorter of the two lists, so neither index runs past its end. A
    // missing or hidden racer is marked as not open.
    if (cityManager)
        for (std::size_t id = 0; id < race.openRacers.size() && id < cityManager->dragRaceStreetRacers.size(); ++id) {
            const Ref<DragRaceStreetRacerController>& racer = cityManager->dragRaceStreetRacers[id];
            race.openRacers[id] = racer && racer->GetNode().IsActiveSelf();
        }
    // Must follow the loop, which has just marked this racer open because he is still shown. The
    // range check keeps a raceId outside the list from indexing it.
    if (raceId >= 0 && raceId < DragRaceSceneData::racerCount) race.openRacers[raceId] = false;

    race.aiData = currentData;
    race.myData = mine;
    if (raceCar) {
        race.aiCarPos = raceCar->GetNode().Position();
        race.aiCarRot = raceCar->GetNode().EulerAngles();
    }
    race.myCarPos = rangePlayerCar->GetNode().Position();
    race.myCarRot = rangePlayerCar->GetNode().EulerAngles();

    const DragRaceStake stake = DrawStake({.rivalValue = currentData.marketValue,
                                           .myValue = mine.marketValue,
                                           .rivalSpeed = currentData.maxSpeed,
                                           .mySpeed = mine.maxSpeed,
                                           .mvRatio = mvRatio,
                                           .speedRatio = speedRatio});
    race.betIsCar = stake.betIsCar;
    race.bet = stake.bet;
    // Set before the panel opens, since the panel is handed only this racer and can reach the race
    // only through him.
    raceData = race;
    EventManager::UIEvents().OpenDragRaceEntryPanel(this);
}

void DragRaceStreetRacerController::ExitArea() {
    if (raceData) raceData->GetNode().Destroy();
    raceData = nullptr;
}

}  // namespace forecourt
