#include "game/cars/LifterControlSwitcher.h"

#include "engine/scene/Node.h"
#include "game/cars/TruckLifterControl.h"
#include "game/core/Layers.h"

namespace forecourt {

void LifterControlSwitcher::OnEnable() { GetNode().SetLayer(layer::interaction); }

void LifterControlSwitcher::OnInteract() { isLowerLifter ? LowerFloorControl() : UpperFloorControl(); }

// The ramp's own state decides: the dashboard may have moved it since this lever did.
void LifterControlSwitcher::UpperFloorControl() {
    if (!truckLifterControl) return;
    isUpperFloorDown = !truckLifterControl->IsFloorDown(true);
    truckLifterControl->ControlUpperFloor(isUpperFloorDown);
}

void LifterControlSwitcher::LowerFloorControl() {
    if (!truckLifterControl) return;
    isLowerFloorDown = !truckLifterControl->IsFloorDown(false);
    truckLifterControl->ControlLowerFloor(isLowerFloorDown);
}

}  // namespace forecourt
