#include "game/cars/VehicleDashboard.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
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
    const bool isTruck = driven.GetNode().name.find("CarrierTruck") != std::string::npos;
    Show(upperFloorButton, isTruck);
    Show(lowerFloorButton, isTruck);
    Show(carUIBg, true);
    if (!carController) return;
    Show(nosButton, carController->useNOS);
    Show(NosSlider, carController->useNOS);
    Show(ABSImage, carController->ABS);
    Show(ESPImage, carController->ESP);
}

}  // namespace forecourt
