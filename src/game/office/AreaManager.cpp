/*
 * Deals decorative cars to bays and spawn points whenever the game clock raises NewClock. The bay
 * list is filled on the first frame; after that each deal draws from this class's own random
 * stream and gets its cars from PoolManager. A bay gives its car back itself when its time runs
 * out, while a spawn point keeps its car until the next deal.
 */
#include "game/office/AreaManager.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/office/CarAreaBase.h"

namespace forecourt {

void AreaManager::OnEnable() { Listen(EventManager::TimeEvents().NewClock, &AreaManager::UpdateClock); }

void AreaManager::OnFirstFrame() {
    if (!areas.empty()) return;
    for (CarAreaBase* area : Scenes::Root().GetAllInChildren<CarAreaBase>()) areas.emplace_back(*area);
}

bool AreaManager::IsTaken(const Node& point) {
    constexpr Vec3 carSize{2.2f, 1.6f, 5};
    const QueryFilter cars{.layers = MaskOf(layer::car)};
    // The box is raised by half its height, 0.8, so that it rests on the point instead of sinking
    // halfway into the floor.
    return !Physics::Overlap(BoxShape{carSize}, {point.Position() + Vec3(0, carSize.y / 2, 0), point.Rotation()}, cars)
                .empty();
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
    // Everything parented to a spawn point is handed to the pool as a decorative car, so nothing
    // else may be put there. The clearing loop ends only if DestoryFakeCar takes the car out from
    // under the point.
    for (const Ref<Node>& point : spawnPoints) {
        if (!point) continue;
        while (!point->Children().empty()) pool->DestoryFakeCar(*point->Children().front());
        // A decorative car has no body of its own, and would stand inside a real one parked there.
        if (!luck.Chance(spawnPointSpawnRange) || IsTaken(*point)) continue;
        if (Node* car = pool->GetFakeCar(luck.Pick(catalogue.fakeCars))) {
            car->SetParent(*point);
            car->SetLocalPose({});
        }
    }
}

}  // namespace forecourt
