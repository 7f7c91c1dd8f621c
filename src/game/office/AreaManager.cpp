#include "game/office/AreaManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/core/EventManager.h"
#include "game/office/CarAreaBase.h"

namespace forecourt {

void AreaManager::OnEnable() { Listen(EventManager::TimeEvents().NewClock, &AreaManager::UpdateClock); }

void AreaManager::OnFirstFrame() {
    if (!areas.empty()) return;
    for (CarAreaBase* area : Scenes::Root().GetAllInChildren<CarAreaBase>()) areas.emplace_back(*area);
}

void AreaManager::UpdateClock(int /*hour*/) { UpdateAreas(); }

void AreaManager::UpdateAreas() {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    const CarsData& catalogue = CarsData::Get();
    for (const Ref<CarAreaBase>& area : areas) {
        // The draw is made for a busy bay too.
        if (!luck.Chance(areaSpawnRange) || !area || !area->IsEmpty()) continue;
        Node* car = pool->GetFakeCar(luck.Pick(catalogue.fakeCars));
        if (car) area->NewFakeCar(*car, luck.Range(fakeCarTime.x, fakeCarTime.y));
    }
    for (const Ref<Node>& point : spawnPoints) {
        if (!point) continue;
        while (!point->Children().empty()) pool->DestoryFakeCar(*point->Children().front());
        if (!luck.Chance(spawnPointSpawnRange)) continue;
        if (Node* car = pool->GetFakeCar(luck.Pick(catalogue.fakeCars))) {
            car->SetParent(*point);
            car->SetLocalPose({});
        }
    }
}

}  // namespace forecourt
