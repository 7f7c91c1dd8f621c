/*
 * Passes a press on to the lift. isUpButton picks both the interact ID and the direction, and
 * without an elevator only the ID is set.
 */
#include "game/office/ElevatorButton.h"

#include "game/office/OfficeElevator.h"

namespace forecourt {

void ElevatorButton::OnInteract() {
    interactID = isUpButton ? InteractID::ElevatorUp : InteractID::ElevatorDown;
    if (!elevator) return;
    isUpButton ? elevator->Elevate() : elevator->Lower();
}

}  // namespace forecourt
