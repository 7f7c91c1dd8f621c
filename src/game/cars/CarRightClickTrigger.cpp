/*
 * Puts its node on the interaction layer whenever it is enabled, and passes an interaction to the
 * radial menu of the car above it, if any.
 */
#include "game/cars/CarRightClickTrigger.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/core/Layers.h"

namespace forecourt {

void CarRightClickTrigger::OnEnable() { GetNode().SetLayer(layer::interaction); }

Car* CarRightClickTrigger::GetCar() const { return GetNode().GetInParents<Car>(); }

void CarRightClickTrigger::OnInteract() {
    if (Car* car = GetCar()) car->CarCircleMenu().RightClick();
}

}  // namespace forecourt
