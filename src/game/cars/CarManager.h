#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "engine/scene/Tween.h"
#include "game/cars/Car.h"

namespace forecourt {

class CarCam;
class InputReader;
class VirtualCamera;
struct Settings;

/// Knows which car the player drives: feeds it the driving controls every frame, hands it the driving buttons,
/// films it with the car cameras, sets how loud cars sound, and brings the cars that the player left to a stop.
/// There is one in each scene where cars are driven.
class CarManager final : public Behaviour, public Single<CarManager> {
public:
    static constexpr float soundTweenSeconds = .3f;
    /// A car left rolling slower than this, in metres a second, is left alone.
    static constexpr float stoppedSpeed = 1;

    GameMode gameMode = GameMode::Normal;
    InputReader& input;
    /// The driven car, or none.
    Ref<Car> car;
    /// The car cameras: the one at index 1 films a car that has just been entered.
    std::vector<Ref<CarCam>> cams;
    int currentCamIndex = 0;
    Ref<CarCam> currentCam;
    /// Cars that the player left and that are still rolling.
    std::vector<Ref<Car>> lastCars;
    /// The audio group whose level is the car sound's.
    std::string masterMixer = audioGroup::vehicles;
    /// The static one turns to look at each car that is entered.
    Ref<VirtualCamera> VirtualCamera_static, VirtualCamera_Rotating;

    CarManager();

    /// The car becomes the driven one, and stops coasting if it still was.
    void RegisterCar(Car& car);
    /// No car is driven any more; the one left coasts to a stop.
    void DeRegisterCar();
    /// Films a car that has just been entered with the camera at index 1, and leaves the index as it was.
    CarCam* StartCam();
    /// The next camera in the list.
    CarCam* NextCam();
    void StartEngine();
    void DamageCar();
    /// Glides the car sound to its level for the current camera.
    void UpdateCarSound();
    void UpdateSettingsCarSounds(const Settings& settings);
    void UpdateVitualCameraLookAtTarget();

    void InputExitCar();
    void InputCarStartAndStop();
    void InputAllIndicator();
    void InputIndicatorLeft();
    void InputIndicatorRight();
    void InputHighLight();
    void InputLowLight();
    void InputHorn();
    void InputChangeCamera();
    void InputGearUp();
    void InputGearDown();
    void InputNGear(bool held);

    /// The level in decibels of the car sound with an inside or outside camera, for volumes from 0 to 1.
    static float CarSoundDecibels(bool isOutCam, float carInVolume, float carOutVolume);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    /// Calls an operation of the driven car's input controller, when a car is driven.
    void ToDriven(void (CarInputController::*operation)());
    void PutBack(CarCam& cam);
    float TargetDecibels(const Settings& settings) const;

    Tween soundTween;
    Subscription engineStart;
};

}  // namespace forecourt
