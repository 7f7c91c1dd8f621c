/*
 * Opens the trash round. State and workID are set before CheckTrash, because with no trash about
 * it moves straight on and sets its own.
 */
#include "game/office/EmployeeStateBase.h"

#include "game/office/Employee.h"

namespace forecourt {

void EmployeeCollectTrashState::StartCollectTrash() {
    employee.SetState(Employee::ID::CollectTrash);
    employee.workID = Employee::ID::CollectTrash;
    employee.Controller().CheckTrash();
}

}  // namespace forecourt
