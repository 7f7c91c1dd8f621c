/*
 * Puts the player in the car on an Enter interaction; other IDs do nothing.
 */
#include "game/cars/CarDoorTrigger.h"

#include "game/cars/Car.h"
#include "game/cars/CarInputController.h"

namespace forecourt {

void CarDoorTrigger::OnInteract() {
    if (interactID != InteractID::Enter || !car) return;
    car->CarInput().EnterCar();
}

}  // namespace forecourt
