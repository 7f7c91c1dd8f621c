/*
 * Hands the cars at its points back to the pool, then rolls against range for each point and sets
 * up a pooled car there for sale.
 */
#include "game/devtools/TestCarBuyableSpawner.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/PoolManager.h"
#include "game/core/KellHelper.h"

namespace forecourt {

void TestCarBuyableSpawner::Spawn() {
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !data) return;
    // Only the first child of a point is looked at, and one that is not a car stays.
    for (const Ref<Node>& point : sp)
        if (point && !point->Children().empty())
            if (Car* car = point->Children().front()->Get<Car>()) pool->Destory(*car);
    for (const Ref<Node>& point : sp) {
        if (!point || !KellHelper::GetBoolByRandom01(range)) continue;
        if (Car* car = pool->GetCar(*data, point->Position(), point->EulerAngles(), point.Get()))
            car->GetCarSetupController().SetupBuyableCar(point->Position());
    }
}

}  // namespace forecourt
