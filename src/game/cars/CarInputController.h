#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "game/cars/CarBaseHelper.h"

namespace forecourt {

class VehicleController;

/// Hands the driving controls to one car's vehicle controller, and lets the player in and out.
class CarInputController final : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;

    void InputGas(float value);
    void InputBrake(float value);
    void InputHandBrake(float value);
    void InputSteering(float value);
    void InputNoS(float value);
    /// Starts or stops the engine; the beams and indicators are then off.
    void InputCarStartAndStop();
    void InputAllIndicator();
    void InputIndicatorRight();
    void InputIndicatorLeft();
    void InputHighLight();
    void InputLowLight();
    /// The driver's hand goes to the horn, which sounds when it gets there.
    void InputHorn();
    void InputChangeCamera();
    void InputGearUp();
    void InputGearDown();
    void InputNGear(bool held);
    void EnterCar();
    /// The player now sits in the car.
    void OpenInCar();
    /// The player gets out at the car's exit point, or where there is room beside or behind it; with no room
    /// anywhere the player stays in.
    void ExitCar();

    /// Where a person getting out of the car can stand, if anywhere.
    std::optional<Vec3> ExitPlace() const;

private:
    VehicleController* Controller() const;
};

}  // namespace forecourt
