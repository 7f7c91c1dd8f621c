#include "game/cars/SpawnCar.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"

namespace forecourt {

void SpawnCar::OnFirstFrame() {
    if (data.prefabAddress.empty()) return;
    // The car keeps the catalogue's entry of its model, which outlives any spot.
    const CarData* entry = CarsData::Get().GetCarByName(data.GetName());
    PoolManager* pool = PoolManager::Instance();
    Node& spot = GetNode();
    Car* car = pool ? pool->GetCar(entry ? *entry : data, spot.Position(), spot.EulerAngles(), &spot) : nullptr;
    if (!car) return;
    car->GetCarSetupController().SetupBuyableCar(spot.Position());
    car->GetNode().Add<EnvSuperCar>().envCarEvent = envCarEvent;
}

}  // namespace forecourt
