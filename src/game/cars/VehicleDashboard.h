#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class Element;
class VehicleController;

/// Which parts of the driving dashboard a car has: the nitrous button and gauge, the ABS and ESP lamps, and the
/// carrier truck's deck buttons. The drive panel builds the widgets and hands them in; any of them may be missing.
class VehicleDashboard final : public Behaviour {
public:
    Ref<Car> car;
    Ref<VehicleController> carController;
    Ref<Element> ABSImage, ESPImage, nosButton, NosSlider, carUIBg;
    Ref<Element> upperFloorButton, lowerFloorButton;
    /// Where the buttons last sent each ramp of the carrier truck.
    bool isUpperFloorDown = false, isLowerFloorDown = false;

    void Init(Car& car);
    /// Lets the driven truck's ramp down, or raises it.
    void UpperFloorControl();
    void LowerFloorControl();

private:
    void ControlFloor(bool isUpper, bool& isDown);
};

}  // namespace forecourt
