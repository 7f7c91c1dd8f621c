/*
 * Places cars one at a time from two parallel lists, one of records and one of points. Subclasses
 * fill the lists through Reserve and call StartSpawning, whose routine waits, takes the front pair
 * and passes it to SpawnCar. When the lists are empty it sets isReady and calls OnSpawningDone.
 * ClearCars undoes all this at closing, and the distance test relies on the player node that
 * OnEnable keeps up to date.
 */
#include "game/cars/CarSpawnerBase.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"

namespace forecourt {
namespace {

/// The last car stands a moment before the spawner counts itself done.
constexpr float settleSeconds = 2;

// The seller on the car's record wins; otherwise one is searched for under the settings' seller
// node. Null means that neither has one.
CarBuyingArea* SellerOf(const Car& car) {
    if (car.carData.carSeller) return car.carData.carSeller;
    if (!car.carSettings || !car.carSettings->carSeller) return nullptr;
    return car.carSettings->carSeller->GetInChildren<CarBuyingArea>();
}

}  // namespace

void LogSpawner(std::string_view message) { Log::Info("{}", KellHelper::Bold(KellHelper::Color(message, "green"))); }

std::string_view DayKindName(DayInfo::InfoType kind) {
    using enum DayInfo::InfoType;
    switch (kind) {
        case Day: return "Day";
        case Night: return "Night";
        case Sleep: return "Sleep";
        case InitMe: return "InitMe";
        case None: break;
    }
    return "None";
}

const CarsData& CarSpawnerBase::Catalogue() const { return carsData ? *carsData : CarsData::Get(); }

void CarSpawnerBase::OnEnable() {
    Listen(EventManager::PlayerEvents().MyTransform, [this](Node& node) { player = node; });
}

Node* CarSpawnerBase::RandomFreePoint() const {
    std::vector<Node*> free;
    // Pending points are ruled out too, since a reserved point has no children until its car
    // arrives.
    for (const Ref<Node>& point : spawnPoints)
        if (point && point->Children().empty() && !KellHelper::IsInList(TMPspawnPoints, point)) free.push_back(point);
    return free.empty() ? nullptr : KellHelper::GetRandomItemToList(free);
}

const CarData* CarSpawnerBase::RandomOf(const std::vector<CarData*>& tier) {
    return tier.empty() ? nullptr : KellHelper::GetRandomItemToList(tier);
}

// The counts are the caller's and go down with each call, even if the tier turns out empty. With
// mid 1 and low 2, the first call draws a mid car, the next two draw low ones and the fourth a
// very low one.
const CarData* CarSpawnerBase::NextTierCar(int& mid, int& low) const {
    const CarsData& catalogue = Catalogue();
    if (mid > 0) return --mid, RandomOf(catalogue.midCars);
    if (low > 0) return --low, RandomOf(catalogue.lowCars);
    return RandomOf(catalogue.veryLowCars);
}

void CarSpawnerBase::Reserve(const CarData& data, Node& point) {
    TMPspawnDatas.push_back(&data);
    TMPspawnPoints.emplace_back(point);
}

void CarSpawnerBase::StartSpawning() {
    // Stopping the old routine keeps two from drawing on the same lists. Pairs still pending stay
    // there for the new one.
    spawning.Stop();
    spawning = Start(Spawning());
}

Routine CarSpawnerBase::Spawning() {
    // With three cars and spawnTime at 2, they come after about 2, 4 and 6 seconds, and isReady
    // turns true at about 8.
    while (!TMPspawnDatas.empty()) {
        co_await Seconds{spawnTime};
        // The lists may have changed during the wait, and front() on an empty vector is undefined.
        if (TMPspawnDatas.empty()) break;
        const CarData& data = *TMPspawnDatas.front();
        // The point is copied because the erase below removes its entry; data refers to the record
        // itself and is unaffected. Both lists must shrink together to stay paired.
        const Ref<Node> point = TMPspawnPoints.front();
        TMPspawnDatas.erase(TMPspawnDatas.begin());
        TMPspawnPoints.erase(TMPspawnPoints.begin());
        if (point) SpawnCar(data, *point);
    }
    co_await Seconds{settleSeconds};
    isReady = true;
    OnSpawningDone();
}

Car* CarSpawnerBase::PlaceBuyable(const CarData& data, Node& point) {
    PoolManager* pool = PoolManager::Instance();
    Car* car = pool ? pool->GetCar(data, point.Position(), point.EulerAngles(), &point) : nullptr;
    if (!car) return nullptr;
    car->GetCarSetupController().SetupBuyableCar(point.Position());
    cars.emplace_back(*car);
    return car;
}

void CarSpawnerBase::ClearCars() {
    // Cars still to come are cancelled, so that none turns up after closing time.
    spawning.Stop();
    TMPspawnDatas.clear();
    TMPspawnPoints.clear();
    // Cars that no longer exist are dropped first, as the loop dereferences every entry.
    KellHelper::RemoveNullToList(cars);
    for (const Ref<Car>& car : cars) {
        CarBuyingArea* seller = SellerOf(*car);
        const bool isTalking = seller && seller->isTalking;
        if (isTalking || car->carStates.isBuying) {
            // Detaching takes the car out from under its point, so it no longer follows the
            // group's visibility and the point can count as free again.
            car->GetNode().Detach();
            if (isTalking && !car->carStates.isBuying) seller->DestoryAfterTalking();
        } else if (PoolManager* pool = PoolManager::Instance()) {
            pool->Destory(*car);
        } else {
            car->DestroyCar();
        }
    }
    cars.clear();
}

void CarSpawnerBase::ShowWhileNear(float range) const {
    if (!isReady || !carParents) return;
    const bool near = DistanceToPlayer() <= range;
    if (carParents->IsActiveSelf() != near) carParents->SetActive(near);
}

float CarSpawnerBase::DistanceToPlayer() const {
    // A missing player or centre counts as distance 0, so the cars are treated as near and stay
    // shown.
    if (!player || !disPoint) return 0;
    return glm::distance(player->Position(), disPoint->Position());
}

}  // namespace forecourt
