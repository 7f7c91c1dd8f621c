/*
 * Links the wash skills and the player's comings and goings to the employee's plan. While washing
 * is locked, getting in or out of cars changes nothing; otherwise workID decides whether he looks
 * for a car again.
 */
#include "game/office/EmployeeWashCarState.h"

#include <algorithm>

#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Employee.h"
#include "game/office/Office.h"

namespace forecourt {

void EmployeeWashCarState::Setup() {
    employee.washableSkill->isOpenable = true;
    employee.office = EventManager::OfficeEvents().Office();
    // The faster wash is asked about first, as its outfit wins when both skills are open. With
    // both locked, the body stays as it was.
    if (!employee.speedWashSkill->isLock) {
        employee.SetGoodBody();
    } else if (!employee.washableSkill->isLock) {
        employee.SetNormalBody();
    }
}

void EmployeeWashCarState::StartWashCar() {
    // Copied and erased from the list before movingCar is cleared, since both steps need it.
    washingCar = employee.movingCar;
    std::erase(employee.cars, employee.movingCar);
    employee.movingCar = nullptr;
    employee.WashCar();
}

void EmployeeWashCarState::EnterCar(Car& car) {
    if (employee.washableSkill->isLock) return;
    switch (employee.workID) {
        case Employee::ID::CollectTrash: return;
        case Employee::ID::WashCar:
            // Only losing his own car, washed or walked to, makes him choose again; another car
            // leaves his work alone.
            if (&car == washingCar.Get() || &car == employee.movingCar.Get()) employee.Controller().CheckCar();
            return;
        default: return employee.Controller().CheckCar();
    }
}

void EmployeeWashCarState::ExitCar(Car&) {
    if (employee.washableSkill->isLock) return;
    // If he is busy washing, the freed car can wait: CheckCar runs again after the current one.
    if (employee.workID == Employee::ID::Idle) employee.Controller().CheckCar();
}

}  // namespace forecourt
