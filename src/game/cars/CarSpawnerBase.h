#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class Car;
class CarsData;
struct CarData;

/// What every placer of cars on offer shares: points to fill, a list of cars still to come that appear one after
/// another, the cars handed back to the pool at closing, and a group of them that is hidden while the player is far.
class CarSpawnerBase : public Behaviour {
public:
    /// The catalogue to draw from; the game's own when not set.
    const CarsData* carsData = nullptr;
    /// A point is free while nothing stands under it and no pending car is meant for it.
    std::vector<Ref<Node>> spawnPoints;
    /// The cars still to be placed, and their points, pair by pair.
    std::vector<const CarData*> TMPspawnDatas;
    std::vector<Ref<Node>> TMPspawnPoints;
    /// Seconds between two cars.
    float spawnTime = 2;
    /// Every pending car has been placed.
    bool isReady = false;
    /// The group of the points, and so of their cars, that is hidden from afar; and the middle of that test.
    Ref<Node> carParents, disPoint;
    /// The player on foot, or the car being driven.
    Ref<Node> player;
    /// Every car placed since the last closing, bought ones too.
    std::vector<Ref<Car>> cars;

    const CarsData& Catalogue() const;
    /// Cars are still being placed.
    bool IsSpawning() const { return spawning.IsRunning(); }

protected:
    void OnEnable() override;

    /// A free point drawn at random, or null when none is.
    Node* RandomFreePoint() const;
    /// The next tier's record: a mid car while `mid` lasts, then a low one while `low` does, then a very low one.
    /// Null when that tier is empty.
    const CarData* NextTierCar(int& mid, int& low) const;
    static const CarData* RandomOf(const std::vector<CarData*>& tier);
    void Reserve(const CarData& data, Node& point);
    /// Places the pending cars one by one.
    void StartSpawning();
    /// A car of that record from the pool, standing on the point and offered by a seller; null if none came.
    Car* PlaceBuyable(const CarData& data, Node& point);
    /// Forgets the cars still to come and hands back those placed. A car whose seller is talking stays in the world
    /// until the talk ends, and one the player bought stays for good.
    void ClearCars();
    float DistanceToPlayer() const;
    /// Shows the cars while the player is within `range` of them, and hides them beyond, once they are all placed.
    void ShowWhileNear(float range) const;

    virtual void SpawnCar(const CarData& data, Node& point) = 0;
    virtual void OnSpawningDone() {}

private:
    Routine Spawning();
    Job spawning;
};

/// Logs what a spawner does, as its messages have always looked.
void LogSpawner(std::string_view message);
/// "Day", "Night", "Sleep", "InitMe" or "None".
std::string_view DayKindName(DayInfo::InfoType kind);

}  // namespace forecourt
