#include "game/cars/DeckCarTrigger.h"

#include <algorithm>
#include <variant>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// The car that a collider is part of, unless it is none or the truck.
Node* CarOf(const Collider& collider) {
    const RigidBody* body = collider.GetBody();
    if (!body) return nullptr;
    Node& car = body->GetNode();
    if (!car.Get<VehicleController>() || car.name.find("CarrierTruck") != std::string::npos) return nullptr;
    return &car;
}

void MarkOnTruck(Node& car, bool on) {
    if (const Car* owner = car.Get<Car>(); owner && owner->carSettings) owner->carSettings->IsInCarrierTruck = on;
}

}  // namespace

bool DeckCarTrigger::Holds(const Node& car) const {
    const Collider* volume = GetNode().Get<Collider>();
    const auto* box = volume ? std::get_if<BoxShape>(&volume->GetShape()) : nullptr;
    if (!box) return false;
    const Vec3 offset = glm::abs(GetNode().ToLocal(car.Position()) - volume->Offset());
    return glm::all(glm::lessThanEqual(offset, box->size / 2.f));
}

void DeckCarTrigger::Notice(Collider& other) {
    Node* car = CarOf(other);
    if (!car) return;
    std::erase_if(Listed(), [](const Ref<Node>& listed) { return !listed; });
    const bool isListed = std::ranges::find(Listed(), car, &Ref<Node>::Get) != Listed().end();
    // A car's colliders come and go at the deck's edge while its middle is on the deck, or off it.
    const bool isOn = Holds(*car);
    if (isOn && !isListed) List(*car);
    if (!isOn && isListed) Unlist(*car);
}

void DeckCarTrigger::List(Node& car) {
    Listed().emplace_back(car);
    MarkOnTruck(car, true);
}

void DeckCarTrigger::Unlist(Node& car) {
    Log::Info("other_{}", car.name);
    MarkOnTruck(car, false);
    std::erase_if(Listed(), [&car](const Ref<Node>& listed) { return listed.Get() == &car; });
}

}  // namespace forecourt
