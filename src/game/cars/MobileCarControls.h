#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "kits/vehicle/PhoneControls.h"

namespace forecourt {

/// The driving controls of the touch screen: applies the player's stored style ("control") to the vehicle kit's phone
/// controls when they show, shows the controls of that style, and feeds what the thumbs do to the "Car" actions.
class MobileCarControls final : public Behaviour {
public:
    /// The controls of each style: the steering buttons, the steering wheel, the sign that the phone steers.
    Ref<Node> steerButtons, steeringWheel, tiltSign;
    /// What the thumbs hold now.
    PhoneControls::Reading reading;

    /// The kit's phone mode for a stored style: 0 touch buttons, 1 steering wheel, 2 tilt; none for any other.
    static std::optional<PhoneControls::Mode> ModeOfStyle(int style);
    /// Puts a stored style into effect on the kit's phone controls.
    static void ApplyStyle(int style);

    /// Passes an index of the kit's own order to its phone mode, and ignores any other.
    static void SetMobileController(int index);
    static void SetControls_TouchScreen();
    static void SetControls_Gyro();
    static void SetControls_SteeringWheel();

    void HoldLeft(bool held) { reading.left = held; }
    void HoldRight(bool held) { reading.right = held; }
    void HoldGas(bool held) { reading.gas = held; }
    void HoldBrake(bool held) { reading.brake = held; }
    /// From -1 (full left) to 1.
    void TurnWheel(float share) { reading.wheel = share; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Feed(const PhoneControls::Slots& slots);

    PhoneControls::Slots fed;
};

}  // namespace forecourt
