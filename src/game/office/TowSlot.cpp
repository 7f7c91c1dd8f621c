#include "game/office/TowSlot.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {

bool TowSlot::IsOpen() const { return GetNode().IsActiveSelf(); }

void TowSlot::SetOpen(bool open) {
    GetNode().SetActive(open);
    if (closedLook) closedLook->SetActive(!open);
    if (!open) car = nullptr;
}

void TowSlot::Notice(Collider& other) {
    if (const CarTrigger* trigger = other.GetNode().Get<CarTrigger>(); trigger && trigger->isCar) car = trigger->car;
}

void TowSlot::OnTriggerExit(Collider& other) {
    const CarTrigger* trigger = other.GetNode().Get<CarTrigger>();
    // Only the car that stands here frees the slot by leaving; another that brushes past does not.
    if (trigger && trigger->isCar && trigger->car.Get() == car.Get()) car = nullptr;
}

}  // namespace forecourt
