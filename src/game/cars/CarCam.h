#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class Car;
class VirtualCamera;

/// A camera that films the driven car. It shakes when the car is hit, at a change of gear and as the engine starts,
/// and in between by the car's speed, through the wobble of its virtual camera.
class CarCam : public Behaviour {
public:
    static constexpr float shakeTweenSeconds = .5f;

    /// Outside the car: the car sounds louder and the dashboard hides while it films.
    bool isOutCam = false;
    Ref<Car> car;
    float speed = 0;
    /// The wobble at rest.
    float defAmplitude = .5f, defFrenquency = .3f;
    /// The wobble of a hit and of a change of gear.
    float damageAmplitude = 7, damageFrenquency = 7;
    /// Seconds from the start of a hit shake, and of a gear shake, until it begins to settle.
    float damageDur = .3f, gearDur = .1f;
    bool isDamage = false;
    /// The wobble at top speed.
    float speedAmplitude = 1, speedFrenquency = 1;
    float startAmplitude = .5f, startFrenquency = .3f, startDuration = .3f;
    bool isStarting = false;
    /// Its own or its child's, found at the first `Init`.
    Ref<VirtualCamera> cam;

    /// Begins filming the car.
    virtual void Init(Car& car);
    void Shake();
    void GearShake();
    void StartEngine();

protected:
    /// Shakes by the car's speed, in km/h, while no other shake runs.
    void SpeedShake(float topSpeed);
    void OnDisable() override;

private:
    Routine Shaking(float amplitude, float frequency, float holdSeconds, bool CarCam::* flag);
    void TweenGains(float amplitude, float frequency, std::function<void()> done = {});
};

}  // namespace forecourt
