/*
 * Applies a car's stored extras to its plates, wheels, lights and controller. Init must come
 * first, as it sets the car and collects the plates; Load then points carData at the car's record
 * and shows everything in it. The Set, Restore, step and kit-buying methods use that pointer
 * unchecked, so they need Load to have run. A car without a controller still keeps its record, but
 * suspension, lights and aids are skipped.
 */
#include "game/cars/CarTuning.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarNumberPlate.h"
#include "game/cars/CarWheel.h"
#include "game/core/KellHelper.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

/// The switch of the vehicle controller that a driving aid works, or null for a kit that has none.
bool* AidSwitch(VehicleController& controller, CarData::CarKit kit) {
    using Kit = CarData::CarKit;
    switch (kit) {
        case Kit::ABS: return &controller.ABS;
        case Kit::TCS: return &controller.TCS;
        case Kit::ESP: return &controller.ESP;
        case Kit::Nos: return &controller.useNOS;
        case Kit::Turbo: return &controller.useTurbo;
        default: return nullptr;
    }
}

}  // namespace

void CarTuning::Init(Car& owner) {
    // Later calls do nothing, so the car and the plates found the first time are kept.
    if (isInit) return;
    isInit = true;
    car = &owner;
    carPlates.clear();
    for (CarNumberPlate* plate : car->GetNode().GetAllInChildren<CarNumberPlate>()) carPlates.emplace_back(plate);
}

void CarTuning::Load() {
    carData = &car->carData;
    RestorePlateNumber();
    RestorePlateType();
    RestoreSuspension();
    RestoreFrontLight();
    // The search runs only while the list is empty, so wheels given beforehand or found by an
    // earlier load are reused.
    if (wheels.empty())
        for (CarWheel* wheel : car->GetNode().GetAllInChildren<CarWheel>()) wheels.emplace_back(wheel);
    RestoreWheelModel();
    // Aids are switched off before the record's kits are applied; otherwise one left on from
    // earlier would stay on without its kit.
    RemoveAllKit();
    for (CarData::CarKit kit : carData->currentKits) UseKit(kit);
}

void CarTuning::UpdatePlateNumber(const std::string& plate) {
    for (const Ref<CarNumberPlate>& each : carPlates)
        if (each) each->UpdatePlate(plate);
}

void CarTuning::UpdatePlateType(int type) {
    for (const Ref<CarNumberPlate>& each : carPlates)
        if (each) each->UpdatePlateType(type);
}

void CarTuning::SetPlateNumber(const std::string& plate) {
    carData->plateNumber = plate;
    UpdatePlateNumber(plate);
}

void CarTuning::SetPlateType(int type) {
    carData->plateType = type;
    UpdatePlateType(type);
}

void CarTuning::RestorePlateNumber() { UpdatePlateNumber(carData->plateNumber); }
void CarTuning::RestorePlateType() { UpdatePlateType(carData->plateType); }

void CarTuning::UpdateSuspension(Vec2 suspension) {
    if (car->vehicleController) car->vehicleController->SetSuspension(suspension.x, suspension.y);
}

void CarTuning::SetSuspension(Vec2 suspension) {
    carData->frontSuspension = suspension.x;
    carData->rearSuspension = suspension.y;
    UpdateSuspension(suspension);
}

void CarTuning::RestoreSuspension() { UpdateSuspension({carData->frontSuspension, carData->rearSuspension}); }

void CarTuning::UpRearSuspension() { StepRear(1); }
void CarTuning::DownRearSuspension() { StepRear(-1); }

void CarTuning::StepRear(float direction) {
    // The step is scaled by frame time, so the speed does not depend on the frame rate. At speed
    // 0.1 a frame of 0.02 seconds moves the rear by 0.002, from 0.5 to 0.502; from 0.999 it would
    // stop at 1.
    const float rear = std::clamp(carData->rearSuspension + direction * Time::Delta() * suspensionSpeed,
                                  leastSuspension, mostSuspension);
    // Each step goes straight into the record, so RestoreSuspension does not undo it.
    carData->rearSuspension = rear;
    if (car->vehicleController) car->vehicleController->SetSuspension(carData->frontSuspension, rear);
}

void CarTuning::UpdateFrontLight(Color color) {
    if (!car->vehicleController) return;
    for (VehicleLight* light : car->vehicleController->headLights) light->UpdateLight(color);
}

void CarTuning::SetFrontLight(Color color) {
    // The record holds the colour as hex text, which RestoreFrontLight turns back into a colour.
    carData->headLightColorHex = KellHelper::GetHexByColor(color);
    UpdateFrontLight(color);
}

void CarTuning::RestoreFrontLight() { UpdateFrontLight(KellHelper::GetColorByHex(carData->headLightColorHex)); }

void CarTuning::UpdateWheelModel(int model) {
    for (const Ref<CarWheel>& wheel : wheels)
        if (wheel) wheel->Init(model);
}

void CarTuning::SetWheelModel(int model) {
    carData->wheelModelType = model;
    UpdateWheelModel(model);
}

void CarTuning::RestoreWheelModel() { UpdateWheelModel(carData->wheelModelType); }

// Discards previews by showing the record's values again. Kits and their aids are left as they
// are.
void CarTuning::RestoreAll() {
    RestoreSuspension();
    RestorePlateNumber();
    RestorePlateType();
    RestoreFrontLight();
    RestoreWheelModel();
}

// The kit is added to the record first, so the next Load switches its aid on again.
void CarTuning::BuyKit(CarData::CarKit kit) {
    carData->AddKit(kit);
    BuyAndUseKit(kit);
}

void CarTuning::BuyAndUseKit(CarData::CarKit kit) {
    using Kit = CarData::CarKit;
    // Wheel kits only write a number to the record, and EnterCar later casts it to the
    // controller's Handling. The numbers 0, 1 and 2 must therefore match that enum's values.
    switch (kit) {
        case Kit::DefaultKit: carData->currentWheelType = 0; break;
        case Kit::RacingKit: carData->currentWheelType = 1; break;
        case Kit::DriftKit: carData->currentWheelType = 2; break;
        default: UseKit(kit);
    }
}

void CarTuning::RemoveAllKit() {
    if (!car->vehicleController) return;
    // The result of AidSwitch is dereferenced unchecked, so this list may hold only kits that have
    // a switch. A new aid has to be added both here and there.
    for (CarData::CarKit kit : {CarData::CarKit::Nos, CarData::CarKit::Turbo, CarData::CarKit::ABS,
                                CarData::CarKit::TCS, CarData::CarKit::ESP})
        *AidSwitch(*car->vehicleController, kit) = false;
}

void CarTuning::UseKit(CarData::CarKit kit) {
    if (!car->vehicleController) return;
    // Kits without a switch give null and change nothing.
    if (bool* on = AidSwitch(*car->vehicleController, kit)) *on = true;
}

void CarTuning::EnterCar() {
    if (car->vehicleController)
        car->vehicleController->handling = static_cast<VehicleController::Handling>(carData->currentWheelType);
}

}  // namespace forecourt
