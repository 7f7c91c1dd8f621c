#pragma once

namespace forecourt {

class Car;
class Employee;

/// The employee's decisions: which piece of trash or which car is next, and when the work of the day is done.
class EmployeeController {
public:
    explicit EmployeeController(Employee& employee) : employee(employee) {}

    Employee& employee;

    /// A fresh morning: nothing carried, nothing planned.
    void ClearEmployeeDailyData();
    /// Picks the next piece of trash, throwing away on the spot those that nobody could walk to.
    void CheckTrash();
    void EndTrashWork();
    /// Picks the next dirty car of the garage.
    void CheckCar();
    void EndWashWork() { GoIdle(); }
    void GoIdle();
    /// Dresses him for the skills he has.
    void SetupEmployeeView();
    /// In the garage, without the player in it, and dirty.
    static bool IsReadyCar(const Car& car);
};

}  // namespace forecourt
