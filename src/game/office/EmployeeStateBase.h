#pragma once

#include "game/core/BaseStateMachine.h"

namespace forecourt {

class Employee;

/// What the employee is doing, as a state of his machine. The states only name the work: the walks and the wash are
/// his routines.
class EmployeeStateBase : public BaseState {
public:
    enum class ID { None, Idle, CollectTrash, WashCar, SearchCar };
    /// The step of the work; a walk or a wash goes on only while it is the current one.
    enum class SubWorkID { None, FindTrash, MoveTrash, MoveTrashBox, MoveCar, WashCar, MoveIdle, Idle };

    explicit EmployeeStateBase(Employee& employee) : employee(employee) {}

    Employee& employee;
};

/// He stands at his place.
class EmployeeIdleState final : public EmployeeStateBase {
public:
    using EmployeeStateBase::EmployeeStateBase;
};

/// He carries the office's trash to the bin, piece by piece.
class EmployeeCollectTrashState final : public EmployeeStateBase {
public:
    using EmployeeStateBase::EmployeeStateBase;

    void StartCollectTrash();
};

}  // namespace forecourt
