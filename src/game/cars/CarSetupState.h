#pragma once

#include "game/cars/Car.h"

namespace forecourt {

/// A car's first state. Entering it makes the car's other states, wires its parts and gives its controller the
/// model's engine. A car that is only loaded stays in it until its first change of state.
class CarSetupState final : public CarStateBase {
public:
    static constexpr float fuelConsumptionRate = .3f, fuelTankCapacity = 100;

    explicit CarSetupState(Car& car) : CarStateBase(car), loader(car.carPartsClass) {}

    Car::CarPartsClass& loader;
    Ref<VehicleController> vehicleController;
    Ref<CarSettings> carSettings;
    /// The catalogue entry whose engine the car gets.
    const CarData* carData = nullptr;

    void OnEnter() override;

private:
    void MakeStates();
    void GiveEngine();
    /// A slot of its own for each entry of the catalogue's radial menu.
    void FillCircleMenu();
};

}  // namespace forecourt
