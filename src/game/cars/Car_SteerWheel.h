#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

class Car_Driver;
class Node;

/// The car's steering wheel as the driver's hands know it: the left hand holds it, the right one holds it too, or the
/// back of the passenger seat while reversing, and leaves it to sound the horn or change gear.
class Car_SteerWheel final : public Behaviour, public SteeringWheel {
public:
    static constexpr float reachSeconds = .1f, hornHoldSeconds = .3f, gearReachSeconds = .2f, gearHoldSeconds = .3f;

    /// The grips on the wheel.
    Ref<Node> left, right;
    /// The driver's hand targets and the places that the right hand goes to, taken from the driver.
    Ref<Node> leftHand, rightHand, hornPosition, hornPosition1, gearPosition, rightBackPosition;
    /// A hand move runs.
    bool isHorn = false, isGear = false;
    Ref<VehicleController> car;

    /// Takes the driver's hands and registers with the controller. The grips are the children "wheel left" and
    /// "wheel right", when they are not set already.
    void Init(Car_Driver& driver, VehicleController& controller);
    /// The right hand presses the horn, which sounds when it gets there. Ignored while a hand move runs.
    void Horn();
    /// The right hand goes to the lever, then back to the wheel.
    void Gear() override;

private:
    void OnLateUpdate() override;
    /// Where the right hand should be now, as its parent sees it.
    Vec3 LocalPlaceOf(const Node& pose) const;

    /// The hand move that runs.
    Tween s;
};

}  // namespace forecourt
