/*
 * Runs an owned car's radial menu from opening to the chosen action. Bind gives the menu a
 * callback, RightClick refreshes the locks and opens the panel, and the entry picked comes back
 * through the callback to SelectMainCircleIndex. Entry numbers double as slot indices, so the enum
 * and the menu's slot order must agree.
 */
#include "game/cars/CarCircleMenuController.h"

#include <vector>

#include "game/cars/Car.h"
#include "game/cars/CarData.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarsData.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// Locks the entries from `first` on whose flag is false; an entry without a flag is locked too.
void LockUnless(std::vector<CircleMenuSlots::Slot>& slots, int first, int last, const std::vector<bool>& usable) {
    for (int entry = first; entry <= last && entry < static_cast<int>(slots.size()); ++entry) {
        const auto index = static_cast<std::size_t>(entry - first);
        // Flags count from the group's first entry: with `first` 4, entry 5 reads flag 1.
        slots[entry].isLock = index >= usable.size() || !usable[index];
    }
}

}  // namespace

bool CarCircleMenuController::IsRefuelLocked(bool canPay, float tank, float capacity) {
    return !canPay || tank >= capacity;
}

bool CarCircleMenuController::IsRefuelLocked() const {
    const VehicleController* controller = car.vehicleController;
    // A car without a controller counts as locked, which also keeps the refuel branch from using a
    // null controller.
    return !controller ||
           IsRefuelLocked(CashManager::CheckCash(refuelPrice), controller->fuelTank, controller->fuelTankCapacity);
}

void CarCircleMenuController::Bind() {
    // The callback holds a bare `this`, so it must be unbound before this helper goes away if the
    // menu can still call it.
    car.circleMenu.selectIndex = [this](int id) { SelectMainCircleIndex(id); };
}

void CarCircleMenuController::Unbind() { car.circleMenu.selectIndex = nullptr; }

void CarCircleMenuController::RightClick() {
    if (!car.carStates.isBuying) return;
    CarsData::Get().LocalizeCircleMenu();
    UpdateLocks();
    EventManager::UIEvents().OpenCirclePanel(&car.circleMenu);
}

void CarCircleMenuController::UpdateLocks() {
    std::vector<CircleMenuSlots::Slot>& slots = car.circleMenu.slots;
    if (Refuel < static_cast<int>(slots.size())) slots[Refuel].isLock = IsRefuelLocked();
    LockUnless(slots, FirstTowSlot, LastTowSlot, EventManager::OfficeEvents().GetTowSlotStates());
    LockUnless(slots, FirstLift, LastLift, EventManager::Get().GetEmptyRepairArea());
}

void CarCircleMenuController::SelectMainCircleIndex(int id) {
    CarSettings* settings = car.carSettings;
    if (id == Information) {
        EventManager::UIEvents().OpenCarInfoPanel(&car);
    } else if (id >= FirstTowSlot && id <= LastTowSlot) {
        // Off the truck's deck first, so that the slot's place is the last word on where it stands.
        if (settings) settings->RemoveFromTruck();
        EventManager::OfficeEvents().AddToCarTowSlot(car, id - FirstTowSlot);
    } else if (id >= FirstLift && id <= LastLift) {
        if (settings) settings->RemoveFromTruck();
        EventManager::Get().AddCarToRepairArea(car, id - FirstLift);
    } else if (id == Refuel) {
        VehicleController* controller = car.vehicleController;
        // Cash and tank may have changed since the menu opened, so the lock is worked out afresh.
        // It is tested before TryPay, so that a full tank is not charged for.
        if (IsRefuelLocked() || !TryPay(refuelPrice)) return;
        controller->fuelTank = controller->fuelTankCapacity;
        car.carData.fuelValue = controller->fuelTank;
    }
}

}  // namespace forecourt
