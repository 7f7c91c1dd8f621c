/*
 * Decides what the employee does next and sets him going. CheckTrash sends him to a piece or, with
 * none left, on to EndTrashWork, which leads to the cars if washing is unlocked and to his idle
 * place if not. CheckCar likewise sends him to a ready car or home. The routines of Employee call
 * back here whenever a target is finished or lost, which closes the loop; the plan itself is kept
 * in Employee.
 */
#include "game/office/EmployeeController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/core/SkillData.h"
#include "game/office/Employee.h"
#include "game/office/Office.h"
#include "game/office/OfficeNavmeshControl.h"
#include "game/office/TrashObj.h"

namespace forecourt {
namespace {

void DestroyAll(std::vector<Ref<TrashObj>>& pieces) {
    for (const Ref<TrashObj>& piece : pieces)
        if (piece) piece->GetNode().Destroy();
    pieces.clear();
}

void DestroyHeld(Node* hand) {
    if (!hand) return;
    for (Node* held : hand->Children()) held->Destroy();
}

}  // namespace

void EmployeeController::ClearEmployeeDailyData() {
    DestroyAll(employee.trashs);
    // PickUpTrash takes the carried piece out of trashs, so DestroyAll has not reached it.
    if (employee.carryTrash) employee.carryTrash->GetNode().Destroy();
    employee.carryTrash = nullptr;
    employee.cars.clear();
    employee.GetWashItem();
    DestroyHeld(employee.handPos.Get());
}

void EmployeeController::CheckTrash() {
    employee.trashs.clear();
    for (TrashObj* piece : Scenes::Root().GetAllInChildren<TrashObj>()) {
        if (!piece->IsLive()) continue;
        const Collider* collider = piece->GetNode().Get<Collider>();
        // Nobody could ever fetch it: it is cleared away where it lies.
        if (collider && collider->IsEnabled() && !piece->IsReachable()) {
            piece->GetNode().Destroy();
            continue;
        }
        if (!piece->IsInteractable()) continue;
        employee.trashs.emplace_back(*piece);
        // The search ends at the first piece he can fetch, so trashs holds one piece at most.
        break;
    }
    DestroyHeld(employee.handPos.Get());
    if (employee.trashs.empty()) return EndTrashWork();
    employee.movingTrash = Random().Pick(employee.trashs);
    employee.WalkToTrash();
}

void EmployeeController::EndTrashWork() {
    if (employee.washableSkill->isLock) return GoIdle();
    employee.SetState(Employee::ID::WashCar);
    // Set before CheckCar, which may find no car and end in GoIdle. Set afterwards, it would
    // overwrite Idle, and ExitCar would no longer send him to look for cars.
    employee.workID = Employee::ID::WashCar;
    CheckCar();
}

void EmployeeController::CheckCar() {
    // Called only to put the tools away before he walks or rests.
    employee.GetWashItem();
    employee.cars.clear();
    if (employee.office)
        for (const Ref<Car>& car : employee.office->allCars)
            if (car && IsReadyCar(*car)) employee.cars.push_back(car);
    if (employee.cars.empty()) return EndWashWork();
    employee.movingCar = Random().Pick(employee.cars);
    employee.WalkToCar();
}

void EmployeeController::GoIdle() {
    employee.workID = Employee::ID::Idle;
    employee.WalkToIdle();
}

void EmployeeController::SetupEmployeeView() { employee.WashCarState().Setup(); }

bool EmployeeController::IsReadyCar(const Car& car) {
    // One that the walls cut off would keep him walking for ever; the office's warning names it instead.
    const OfficeNavmeshControl* navigation = OfficeNavmeshControl::Instance();
    // carDirt is tested before it is used, and Washing leans on that test too. Without a
    // navigation instance, cars count as reachable.
    return car.carStates.inGarage && !car.carStates.inCar && car.carDirt && car.carDirt->Washable() &&
           (!navigation || navigation->IsCarReachable(car.GetNode().Position()));
}

}  // namespace forecourt
