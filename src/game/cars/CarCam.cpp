/*
 * Shakes a car's virtual camera by moving the amplitude and frequency of its noise. Hits, gear
 * changes and engine starts run as timed coroutines that raise a flag, and while a flag is up the
 * speed shake leaves the noise alone. Init has to find a camera first, or nothing shakes.
 */
#include "game/cars/CarCam.h"

#include <cmath>

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CarCam::Init(Car& filmed) {
    if (!cam) cam = GetNode().GetInChildren<VirtualCamera>();
    car = filmed;
}

void CarCam::Shake() { Start(Shaking(damageAmplitude, damageFrenquency, damageDur, &CarCam::isDamage)); }
void CarCam::GearShake() { Start(Shaking(damageAmplitude, damageFrenquency, gearDur, &CarCam::isDamage)); }
void CarCam::StartEngine() { Start(Shaking(startAmplitude, startFrenquency, startDuration, &CarCam::isStarting)); }

Routine CarCam::Shaking(float amplitude, float frequency, float holdSeconds, bool CarCam::* flag) {
    if (!cam) co_return;
    this->*flag = true;
    TweenGains(amplitude, frequency);
    co_await Seconds{holdSeconds};
    // The flag falls only when the frequency tween completes, so the speed shake does not write
    // over the noise while it settles.
    TweenGains(defAmplitude, defFrenquency, [this, flag] { this->*flag = false; });
}

void CarCam::TweenGains(float amplitude, float frequency, std::function<void()> done) {
    VirtualCamera::Noise& noise = cam->noise;
    tween::To(*cam, noise.amplitude, amplitude, shakeTweenSeconds);
    Tween frequencyTween = tween::To(*cam, noise.frequency, frequency, shakeTweenSeconds);
    if (done) frequencyTween.OnComplete(std::move(done));
}

void CarCam::SpeedShake(float topSpeed) {
    if (!car || !cam || isStarting || isDamage || !car->vehicleController) return;
    // Reversing shakes too, hence the absolute value. 90 km/h against a top speed of 180 gives
    // half the speed wobble; the share is not capped at 1.
    const float share = std::abs(car->vehicleController->Speed()) / topSpeed;
    cam->noise.amplitude = speedAmplitude * share;
    cam->noise.frequency = speedFrenquency * share;
}

void CarCam::OnDisable() {
    // A shake cut short by switching cameras would otherwise hold the speed shake off for good.
    isDamage = isStarting = false;
}

}  // namespace forecourt
