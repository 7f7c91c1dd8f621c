#pragma once

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"
#include "game/core/DataContainer.h"
#include "game/player/IInteractable.h"
#include "game/race/DragRaceSceneData.h"

namespace forecourt {

class Car;
class CarsData;
class DragRaceCityManager;

/// A street racer by his car, who races a car of the player's parked close by, for cash or for both cars.
class DragRaceStreetRacerController final : public Behaviour, public IInteractable {
public:
    DragRaceStreetRacerController() : IInteractable(InteractID::Talk) {}

    /// The rival car's record, a race copy of a catalogue entry.
    CarData currentData;
    /// Where the rival car stands.
    Ref<Node> carSPPoint;
    const CarsData* carsData = nullptr;
    const DragRaceSceneAsset* dragRaceSceneSo = nullptr;
    /// The map drawn for this racer.
    DragRaceScene dragRaceScene;
    Ref<DragRaceCityManager> cityManager;
    /// Its place in the manager's list.
    int raceId = 0;
    /// How much market value and top speed weigh in a cash stake.
    float mvRatio = 300, speedRatio = 200;
    DataContainer::DragRaceConfig dragRaceConfig;
    Ref<Car> raceCar;
    /// The player's car that the talk found.
    Ref<Car> rangePlayerCar;
    /// The player's car must stand closer than this to the racer.
    float minDis = 20;
    /// The race prepared at the talk.
    Ref<DragRaceSceneData> raceData;

    /// Shows the racer with a new map and a new rival car.
    void Setup(DragRaceCityManager& manager);
    /// Takes the rival car away and hides the racer.
    void RemoveCar();
    void SpawnRandomCar();
    void ApplyRemoteConfig();
    void OnInteract() override;
    /// The entry closed without a race: the prepared race is dropped.
    void ExitArea();

    /// Of the player's cars, the nearest strictly closer than `minDis`; on equal distances the earlier.
    Car* NearestCar() const;

private:
    void OnFirstFrame() override { ApplyRemoteConfig(); }
};

/// What a car of the player's may race at all.
bool IsBrokenDown(const CarData& record);

}  // namespace forecourt
