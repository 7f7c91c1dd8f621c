#pragma once

#include "engine/scene/Ref.h"
#include "game/office/EmployeeStateBase.h"

namespace forecourt {

class Car;

/// He washes the dirty cars of the garage one after another, and looks again when the player gets into or out of one.
class EmployeeWashCarState final : public EmployeeStateBase {
public:
    using EmployeeStateBase::EmployeeStateBase;

    /// The car being washed.
    Ref<Car> washingCar;

    /// Opens the wash skill to the tree, and dresses him for the skills he has.
    void Setup();
    /// The car walked to is reached: he washes it.
    void StartWashCar();
    void EnterCar(Car& car);
    void ExitCar(Car& car);
};

}  // namespace forecourt
