/*
 * Notes when another car trigger enters this volume, and which car it belongs to if it is a car's;
 * leaving clears both. Colliders without this behaviour are ignored.
 */
#include "game/cars/CarTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"

namespace forecourt {

void CarTrigger::Init(Car& owner) {
    car = owner;
    isCar = true;
}

void CarTrigger::OnTriggerEnter(Collider& other) {
    const CarTrigger* trigger = other.GetNode().Get<CarTrigger>();
    if (!trigger) return;
    isTrigger = true;
    if (trigger->isCar) triggerCar = trigger->car;
}

void CarTrigger::OnTriggerExit(Collider& other) {
    if (!other.GetNode().Get<CarTrigger>()) return;
    triggerCar = nullptr;
    isTrigger = false;
}

}  // namespace forecourt
