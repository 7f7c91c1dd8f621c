/*
 * Runs one visit to the pump. Init copies price and rate and remembers the car; while addingGas is
 * set, OnUpdate calls Fill, which moves fuel, cash, the car's expenses and the gauge on together
 * by one frame. A full tank, too little cash or a missing vehicle controller ends the flow through
 * StopAddGas but leaves the panel open. Close ends the visit and lets go of both the car's state
 * and the area.
 */
#include "game/office/GasStationPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/office/GasStationArea.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

constexpr float leastPitch = .8f, mostPitch = 1.2f;

}  // namespace

float GasStationPanel::NeedleAngle(float fuel, float capacity) {
    // With 15 of 60 units the needle stands at 0.25 * 270 = 67.5 degrees. A capacity of zero gives
    // 0 instead of dividing by it, and an overfull tank stops at 270.
    return capacity > 0 ? std::clamp(fuel / capacity, 0.f, 1.f) * needleSweep : 0;
}

void GasStationPanel::Init(GasStationArea& pump) {
    area = pump;
    car = pump.currentCar;
    ltPrice = pump.GetPrice();
    addValue = pump.GetAddValue();
    addingGas = false;
    spent = 0;
    expensesBefore = car ? car->carData.expenseIncurred : 0;
    if (infoPrice) infoPrice->SetActive(pump.priceSkill && pump.priceSkill->isLock);
    if (unitPriceText) unitPriceText->SetText(KellHelper::GetFormatWithDollar(double{ltPrice}));
    if (fuelPanel) fuelPanel->scale = Vec2(1);
    ShowTank();
    Open();
}

void GasStationPanel::AddGas() {
    if (addingGas) return;
    addingGas = true;
    if (fuelPanel) tween::Zoom(*fuelPanel, heldScale, pressSeconds);
    Report("Fuel_add_successfully", "tutorial_fuel_added");
}

void GasStationPanel::StopAddGas() {
    addingGas = false;
    if (fuelPanel) tween::Zoom(*fuelPanel, 1, pressSeconds);
    if (AudioSource* sound = area ? area->workSound.Get() : nullptr; sound && sound->IsPlaying()) sound->Stop();
}

void GasStationPanel::OnUpdate() {
    if (!area || !area->currentCar || !car) return Close();
    if (addingGas) Fill(Time::Delta());
}

void GasStationPanel::Fill(float seconds) {
    VehicleController* controller = car ? car->vehicleController.Get() : nullptr;
    if (!controller) return StopAddGas();
    float& tank = controller->fuelTank;
    const float capacity = controller->fuelTankCapacity;
    // Cash must cover a whole unit although a frame pours a fraction of one: at price 1, a balance
    // of 0.5 stops the flow.
    if (!CashManager::CheckCash(ltPrice) || tank >= capacity) return StopAddGas();
    if (AudioSource* sound = area->workSound; sound && !sound->IsPlaying()) {
        sound->SetPitch(Random().Range(leastPitch, mostPitch));
        sound->Play();
    }
    // What does not fit is neither poured nor paid for, and what is paid for is what the tank took.
    const float before = tank;
    // At 2 units a second, a frame of 0.02 s pours 0.04; with 59.99 in a tank of 60 it pours 0.01.
    tank = std::min(tank + addValue * seconds, capacity);
    const double cost = double{ltPrice} * (tank - before);
    spent += cost;
    // Summed apart: a drop a frame added to a large sum in single precision would drift from what was paid.
    car->carData.expenseIncurred = static_cast<float>(expensesBefore + spent);
    CashManager::AddCash(-cost);
    car->carData.fuelValue = tank;
    ShowTank();
    // A full tank returns near the top, so one filling gets here once, in the frame that completes
    // it.
    if (tank >= capacity) area->UpdateAchievement();
}

void GasStationPanel::ShowTank() {
    const VehicleController* controller = car ? car->vehicleController.Get() : nullptr;
    if (!controller) return;
    if (fuelNeedle) fuelNeedle->rotation = NeedleAngle(controller->fuelTank, controller->fuelTankCapacity);
    if (tankText) tankText->SetText(fmt::format("{:.0f} / {:.0f}", controller->fuelTank, controller->fuelTankCapacity));
    if (spentText) spentText->SetText(KellHelper::GetFormatWithDollar(spent));
}

void GasStationPanel::Close() {
    StopAddGas();
    // A car that has already gone on to another state keeps it.
    if (Car* served = car; served && served->CurrentStateID() == Car::ID::GasStation)
        served->SetCarState(Car::ID::Idle);
    if (area) area->ExitArea();
    UI_PanelBase::Close();
}

}  // namespace forecourt
