/*
 * Using the body sends the car found among its node's parents to the information panel; UnInteract
 * sends null.
 */
#include "game/cars/CarBody.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"

namespace forecourt {

void CarBody::OnInteract() { EventManager::UIEvents().OpenCarInfoPanel(GetNode().GetInParents<Car>()); }

void CarBody::UnInteract() { EventManager::UIEvents().OpenCarInfoPanel(nullptr); }

}  // namespace forecourt
