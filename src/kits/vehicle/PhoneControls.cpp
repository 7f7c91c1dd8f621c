/*
 * Turns one reading of touches, stick and gravity into pedal and steering slots, by the current
 * mode. Feed keeps nothing between calls.
 */
#include "kits/vehicle/PhoneControls.h"

namespace forecourt {

void PhoneControls::SetMode(int index) {
    // Joystick is the upper bound, so it has to stay the last mode.
    if (index >= 0 && index <= static_cast<int>(Mode::Joystick)) mode = static_cast<Mode>(index);
}

PhoneControls::Slots PhoneControls::Feed(const Reading& reading) const {
    const float pedalGas = reading.gas ? 1 : 0, pedalBrake = reading.brake ? 1 : 0;
    switch (mode) {
        // Left and right pressed together cancel out to 0.
        case Mode::TouchScreen: return {pedalGas, pedalBrake, (reading.right ? 1.f : 0.f) - (reading.left ? 1.f : 0.f)};
        case Mode::Tilt: return {pedalGas, pedalBrake, TiltSteering(reading.gravity)};
        case Mode::SteeringWheel: return {pedalGas, pedalBrake, glm::clamp(reading.wheel, -1.f, 1.f)};
        case Mode::Joystick:
            return {Clamp01(reading.stick.y), Clamp01(-reading.stick.y), glm::clamp(reading.stick.x, -1.f, 1.f)};
    }
    return {};
}

float PhoneControls::TiltSteering(Vec3 gravity) {
    // Held sideways, a lean of the top edge to the right pulls gravity towards the screen's right.
    const float upright = std::sqrt(gravity.y * gravity.y + gravity.z * gravity.z);
    if (upright + std::abs(gravity.x) <= 0) return 0;
    const float degrees = glm::degrees(std::atan2(gravity.x, upright));
    if (std::abs(degrees) < restDegrees) return 0;
    // Taking the rest angle off first lets the steering grow from 0 at its edge: a lean of 19
    // degrees gives (19 - 3) / 32 = .5.
    return glm::clamp((degrees - std::copysign(restDegrees, degrees)) / (fullTiltDegrees - restDegrees), -1.f, 1.f);
}

}  // namespace forecourt
