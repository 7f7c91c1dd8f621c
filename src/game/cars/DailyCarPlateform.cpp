#include "game/cars/DailyCarPlateform.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {

/// The volume a car carries, not a bay's, and not the car's body or wheels.
bool DailyCarPlateform::IsCar(const Collider& other) const {
    const CarTrigger* trigger = other.GetNode().Get<CarTrigger>();
    return trigger && trigger->isCar;
}

}  // namespace forecourt
