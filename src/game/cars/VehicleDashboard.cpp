/*
 * Shows the widgets that suit the driven car and passes the deck buttons on to the truck's ramps.
 */
#include "game/cars/VehicleDashboard.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/cars/TruckLifterControl.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

void Show(const Ref<Element>& element, bool on) {
    if (element) element->SetActive(on);
}

}  // namespace

void VehicleDashboard::Init(Car& driven) {
    car = driven;
    carController = driven.vehicleController;
    const bool isTruck = driven.IsCarrierTruck();
    Show(upperFloorButton, isTruck);
    Show(lowerFloorButton, isTruck);
    Show(carUIBg, true);
    // Without a controller the nitrous, ABS and ESP widgets keep whatever state they had.
    if (!carController) return;
    Show(nosButton, carController->useNOS);
    Show(NosSlider, carController->useNOS);
    Show(ABSImage, carController->ABS);
    Show(ESPImage, carController->ESP);
}

void VehicleDashboard::UpperFloorControl() { ControlFloor(true, isUpperFloorDown); }
void VehicleDashboard::LowerFloorControl() { ControlFloor(false, isLowerFloorDown); }

// `isDown` refers to the button's own field and receives the new target: with the ramp down, false
// is stored and the deck is told to rise. With no car, settings or decks, the field is left as it
// was.
void VehicleDashboard::ControlFloor(bool isUpper, bool& isDown) {
    TruckLifterControl* decks = car && car->carSettings ? car->carSettings->truckLifterControl.Get() : nullptr;
    if (!decks) return;
    // From where the ramp is, which a lever may have changed since.
    isDown = !decks->IsFloorDown(isUpper);
    isUpper ? decks->ControlUpperFloor(isDown) : decks->ControlLowerFloor(isDown);
}

}  // namespace forecourt
