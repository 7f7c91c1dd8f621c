/*
 * Copies speed, engine revs and fuel from the car's controller to the dials on each late update.
 */
#include "content/scenes/CabinDials.h"

#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CabinDials::OnLateUpdate() {
    if (!controller) return;
    speed.ShowValue(controller->Speed());
    revs.ShowValue(controller->EngineRPM());
    // Fuel is shown as a share: 15 of 60 gives .25, and a zero capacity reads empty instead of
    // dividing by zero.
    fuel.Show(controller->fuelTankCapacity > 0 ? controller->fuelTank / controller->fuelTankCapacity : 0);
}

}  // namespace forecourt
