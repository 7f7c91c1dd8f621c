#include "game/cars/CarRightClickTrigger.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/Layers.h"

namespace forecourt {

void CarRightClickTrigger::OnEnable() { GetNode().SetLayer(layer::interaction); }

Car* CarRightClickTrigger::GetCar() const { return GetNode().GetInParents<Car>(); }

void CarRightClickTrigger::OnInteract() {
    // The radial menu of the car answers this; until a car has one, using it does nothing.
}

}  // namespace forecourt
