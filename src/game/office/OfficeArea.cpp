#include "game/office/OfficeArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {
namespace {

/// Only a car's own trigger counts, so that its wheels and body coming and going do not flicker the flag.
Car* CarOf(const Collider& other) {
    const CarTrigger* trigger = other.GetNode().Get<CarTrigger>();
    return trigger && trigger->isCar ? trigger->car.Get() : nullptr;
}

}  // namespace

void OfficeArea::OnTriggerStay(Collider& other) {
    if (Car* car = CarOf(other); car && car->carStates.isBuying) car->carStates.inGarage = true;
}

void OfficeArea::OnTriggerExit(Collider& other) {
    if (Car* car = CarOf(other)) car->carStates.inGarage = false;
}

}  // namespace forecourt
