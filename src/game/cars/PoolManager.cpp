#include "game/cars/PoolManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "game/cars/Car.h"
#include "game/cars/CarTemplates.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// A car back from the pool stands still where it is put, and takes knocks as any car does; what it did last time
/// it was out is forgotten.
void ComeBackAtRest(Car& car) {
    if (auto* body = car.GetNode().Get<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (car.vehicleController) car.vehicleController->useDamage = true;
}

}  // namespace

Car* PoolManager::GetCar(const CarData& data, Vec3 position, Vec3 eulerAngles, Node* parent) {
    std::erase(cars, nullptr);
    const std::string name = data.GetName();
    const auto pooled = std::ranges::find_if(cars, [&](const Ref<Car>& car) { return car->carData.GetName() == name; });
    Car* car = nullptr;
    if (pooled != cars.end()) {
        car = *pooled;
        cars.erase(pooled);
        Node& node = car->GetNode();
        node.SetActive(true);
        node.SetPosition(position);
        node.SetEulerAngles(eulerAngles);
        ComeBackAtRest(*car);
    } else {
        car = CarTemplates::Create(data, position, eulerAngles);
        if (!car) return nullptr;
    }
    if (parent) car->GetNode().SetParent(*parent);
    return car;
}

void PoolManager::Destory(Car& car) {
    ++carCount;
    Node& node = car.GetNode();
    node.name = fmt::format("{}  -  {}", car.carData.GetName(), carCount);
    node.SetParent(carParent ? *carParent : GetNode());
    node.SetActive(false);
    if (std::ranges::find(cars, Ref<Car>(car)) == cars.end()) cars.emplace_back(car);
}

Node* PoolManager::GetFakeCar(const std::string& model) {
    // Not named as the model alone, which is how the real cars of that model are found.
    const std::string name = "decorative " + model;
    std::erase(fakeCars, nullptr);
    const auto pooled = std::ranges::find_if(fakeCars, [&](const Ref<Node>& car) { return car->name == name; });
    if (pooled != fakeCars.end()) {
        Node* car = *pooled;
        fakeCars.erase(pooled);
        car->SetActive(true);
        return car;
    }
    const auto& create = PerRun<CarTemplates>().createDecorative;
    Node* car = create ? create(model) : nullptr;
    if (car) car->name = name;
    return car;
}

void PoolManager::DestoryFakeCar(Node& car) {
    car.SetParent(carParent ? *carParent : GetNode());
    car.SetActive(false);
    if (std::ranges::find(fakeCars, Ref<Node>(car)) == fakeCars.end()) fakeCars.emplace_back(car);
}

}  // namespace forecourt
