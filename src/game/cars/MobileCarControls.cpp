/*
 * Connects the touch controls to the car's input actions. OnEnable turns the stored style into a
 * kit mode and switches the tilt sensor to suit. From then on OnUpdate shows the widgets of the
 * current mode, lets the kit turn the thumbs' reading into slots, and feeds those to the actions.
 * The mode and the accelerometer flag live in the per-run PhoneControls, which the static setters
 * share with the instance.
 */
#include "game/cars/MobileCarControls.h"

#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"

namespace forecourt {

using Mode = PhoneControls::Mode;

// Stored numbers are mapped one by one instead of cast, so the saved setting does not depend on
// the order of the kit's enum.
std::optional<Mode> MobileCarControls::ModeOfStyle(int style) {
    switch (style) {
        case 0: return Mode::TouchScreen;
        case 1: return Mode::SteeringWheel;
        case 2: return Mode::Tilt;
        default: return std::nullopt;
    }
}

void MobileCarControls::ApplyStyle(int style) {
    const std::optional<Mode> mode = ModeOfStyle(style);
    // An unknown style, say 7, changes nothing: the mode and the sensor stay as they were.
    if (!mode) return;
    SetMobileController(static_cast<int>(*mode));
    if (*mode == Mode::Tilt) return SetControls_Gyro();
    *mode == Mode::SteeringWheel ? SetControls_SteeringWheel() : SetControls_TouchScreen();
}

void MobileCarControls::SetMobileController(int index) { PerRun<PhoneControls>().SetMode(index); }

void MobileCarControls::SetControls_TouchScreen() {
    PerRun<PhoneControls>().useAccelerometer = false;
    Input::SetTiltEnabled(false);
}

void MobileCarControls::SetControls_Gyro() {
    Log::Info("Gyro");
    PerRun<PhoneControls>().useAccelerometer = true;
    Input::SetTiltEnabled(true);
}

void MobileCarControls::SetControls_SteeringWheel() {
    Log::Info("Steering Wheel");
    PerRun<PhoneControls>().useAccelerometer = false;
    Input::SetTiltEnabled(false);
}

void MobileCarControls::OnEnable() { ApplyStyle(Preferences::GetInt("control")); }

void MobileCarControls::OnUpdate() {
    // The mode is read afresh each frame, so a style applied while driving swaps the widgets on
    // the next update.
    const PhoneControls& phone = PerRun<PhoneControls>();
    SetActive(steerButtons, phone.mode == Mode::TouchScreen);
    SetActive(steeringWheel, phone.mode == Mode::SteeringWheel);
    SetActive(tiltSign, phone.mode == Mode::Tilt);
    // In the other modes gravity is zero, so no earlier tilt lingers in the reading.
    reading.gravity = phone.useAccelerometer ? Input::Tilt() : Vec3();
    Feed(phone.Feed(reading));
}

void MobileCarControls::OnDisable() {
    // Whatever the thumbs held is let go with the controls, so that no pedal stays down.
    reading = {};
    // Empty slots send the resting value to each action that was in use.
    Feed({});
    // Only the sensor is switched off; the flag remains, and the next OnEnable applies the stored
    // style again.
    if (PerRun<PhoneControls>().useAccelerometer) Input::SetTiltEnabled(false);
}

// Sends a value only when it differs from the one last sent, which `fed` remembers. Gas held at 1
// for many frames is written once, and its release to 0 once more.
void MobileCarControls::Feed(const PhoneControls::Slots& slots) {
    const auto set = [](std::string_view action, float& was, float now) {
        if (was != now) Actions::Find(action).SetFromScreen(now);
        was = now;
    };
    set("Car/Throttle", fed.gas, slots.gas);
    set("Car/Brake", fed.brake, slots.brake);
    set("Car/Steering", fed.steering, slots.steering);
}

}  // namespace forecourt
