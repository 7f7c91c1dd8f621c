/*
 * Connects the player's input, the cameras and the car sound to the one car being driven.
 * RegisterCar sets that car and DeRegisterCar clears it; in between, OnUpdate hands over the axes
 * every frame and the button events go through ToDriven, which does nothing without a car.
 * StartCam and NextCam choose the camera, and the mixer's level follows whether that camera is
 * outside or inside the car.
 */
#include "game/cars/CarManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarCam.h"
#include "game/cars/CarInputController.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/core/EventManager.h"
#include "game/core/SettingsManager.h"
#include "game/player/InputReader.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

constexpr float truckDistance = 15, truckHeight = 4, carDistance = 5, carHeight = .9f;

}  // namespace

CarManager::CarManager() : input(PerRun<InputReader>()) {}

void CarManager::OnWake() {
    if (!BecomeInstance()) Destroy();
}

void CarManager::OnEnable() {
    Listen(EventManager::Get().UpdateSettings, &CarManager::UpdateSettingsCarSounds);
    InputReader::CarInput& actions = input.carInput;
    Listen(actions.changeCam, &CarManager::InputChangeCamera);
    Listen(actions.exitCar, &CarManager::InputExitCar);
    Listen(actions.startStopEngine, &CarManager::InputCarStartAndStop);
    Listen(actions.allIndicator, &CarManager::InputAllIndicator);
    Listen(actions.leftIndicator, &CarManager::InputIndicatorLeft);
    Listen(actions.rightIndicator, &CarManager::InputIndicatorRight);
    Listen(actions.highLight, &CarManager::InputHighLight);
    Listen(actions.lowLight, &CarManager::InputLowLight);
    Listen(actions.horn, &CarManager::InputHorn);
    Listen(actions.gearUp, &CarManager::InputGearUp);
    Listen(actions.gearDown, &CarManager::InputGearDown);
    Listen(actions.gearN, &CarManager::InputNGear);
}

void CarManager::OnUpdate() {
    if (car) {
        const InputReader::CarInput& axes = input.carInput;
        CarInputController& controller = car->CarInput();
        controller.InputGas(axes.gas);
        controller.InputBrake(axes.brake);
        controller.InputHandBrake(axes.handBrake);
        controller.InputSteering(axes.steering);
        controller.InputNoS(axes.nos);
    }
    // The test also does work: each car the player has left gets ExitStop every frame until it is
    // slower than `stoppedSpeed`. A car that no longer exists, or has no body to measure, drops
    // out at once.
    std::erase_if(lastCars, [](const Ref<Car>& left) {
        if (!left) return true;
        if (left->vehicleController) left->vehicleController->ExitStop();
        const RigidBody* body = left->GetNode().GetInChildren<RigidBody>();
        return !body || glm::length(body->Velocity()) < stoppedSpeed;
    });
}

void CarManager::RegisterCar(Car& driven) {
    car = driven;
    // A car entered again while still rolling has to leave this list, or OnUpdate would keep
    // calling ExitStop on it under the player.
    std::erase(lastCars, Ref<Car>(driven));
    // Cleared first, so that a car without a vehicle controller does not keep the previous car's
    // subscription.
    engineStart = {};
    if (driven.vehicleController)
        engineStart = driven.vehicleController->onEngineStart.Subscribe([this, &driven] {
            // The mode is read at each engine start, not when the car is registered.
            if (driven.gameMode == GameMode::Normal) StartEngine();
        });
    UpdateVitualCameraLookAtTarget();
}

void CarManager::DeRegisterCar() {
    // The search keeps a car from being listed twice. It has to be listed before `car` is cleared
    // on the next line.
    if (car && std::ranges::find(lastCars, car) == lastCars.end()) lastCars.push_back(car);
    car = nullptr;
    engineStart = {};
    // `currentCam` itself stays set; the sound, shake and engine calls stay quiet because they
    // check `car` too.
    if (currentCam) PutBack(*currentCam);
}

void CarManager::PutBack(CarCam& cam) {
    cam.GetNode().SetParent(GetNode());
    cam.GetNode().SetActive(false);
}

CarCam* CarManager::StartCam() {
    if (cams.empty() || !car) return nullptr;
    // Takes the second camera when there is one, otherwise the first: with three cameras the index
    // is 1, with a single one it is 0.
    CarCam* cam = cams[std::min<std::size_t>(1, cams.size() - 1)];
    if (!cam) return nullptr;
    // The old camera is put away only if another takes over; the same one is just initialised
    // again.
    if (currentCam && currentCam != cam) PutBack(*currentCam);
    currentCam = cam;
    if (auto* chase = dynamic_cast<NewCameraFollowPlayer*>(cam)) {
        const bool isTruck = car->IsCarrierTruck();
        chase->distance = isTruck ? truckDistance : carDistance;
        chase->height = isTruck ? truckHeight : carHeight;
    }
    cam->Init(*car);
    UpdateCarSound();
    return cam;
}

CarCam* CarManager::NextCam() {
    if (cams.empty()) return nullptr;
    // Wraps round at the end: with three cameras, index 2 is followed by 0.
    currentCamIndex = (currentCamIndex + 1) % static_cast<int>(cams.size());
    if (currentCam) PutBack(*currentCam);
    currentCam = cams[currentCamIndex];
    if (!currentCam) return nullptr;
    if (car) currentCam->Init(*car);
    UpdateCarSound();
    return currentCam;
}

void CarManager::StartEngine() {
    if (car && currentCam) currentCam->StartEngine();
}

void CarManager::DamageCar() {
    if (car && currentCam) currentCam->Shake();
}

float CarManager::CarSoundDecibels(bool isOutCam, float carInVolume, float carOutVolume) {
    return isOutCam ? carOutVolume * 40 - 30 : carInVolume * 30 - 30;
}

// Needs a current camera; both callers check for one first.
float CarManager::TargetDecibels(const Settings& settings) const {
    return CarSoundDecibels(currentCam->isOutCam, settings.carInVolume, settings.carOutVolume);
}

void CarManager::UpdateCarSound() {
    if (!car || !currentCam) return;
    soundTween.Kill();
    // Slides from the mixer's present level, so a change of camera, even in the middle of an
    // earlier slide, makes no jump in volume.
    soundTween =
        tween::Value(*this, Audio::GroupDecibels(masterMixer), TargetDecibels(SettingsManager::Instance().settings),
                     soundTweenSeconds, [this](float decibels) { Audio::SetGroupDecibels(masterMixer, decibels); });
}

void CarManager::UpdateSettingsCarSounds(const Settings& settings) {
    if (!car || !currentCam) return;
    // A changed setting applies at once; a slide left running would overwrite it with a level
    // worked out from the old settings.
    soundTween.Kill();
    Audio::SetGroupDecibels(masterMixer, TargetDecibels(settings));
}

void CarManager::UpdateVitualCameraLookAtTarget() {
    if (VirtualCamera_static && car) VirtualCamera_static->lookAt = car->GetNode();
}

// ExitCar comes back into DeRegisterCar and clears `car` while this call is still running, so
// nothing after the call may rely on `car`.
void CarManager::ToDriven(void (CarInputController::*operation)()) {
    if (car) (car->CarInput().*operation)();
}

void CarManager::InputExitCar() {
    // Outside the normal mode the exit button does nothing. Even in it the car may find no room to
    // get out, and then stays registered and under control.
    if (gameMode == GameMode::Normal) ToDriven(&CarInputController::ExitCar);
}
void CarManager::InputCarStartAndStop() { ToDriven(&CarInputController::InputCarStartAndStop); }
void CarManager::InputAllIndicator() { ToDriven(&CarInputController::InputAllIndicator); }
void CarManager::InputIndicatorLeft() { ToDriven(&CarInputController::InputIndicatorLeft); }
void CarManager::InputIndicatorRight() { ToDriven(&CarInputController::InputIndicatorRight); }
void CarManager::InputHighLight() { ToDriven(&CarInputController::InputHighLight); }
void CarManager::InputLowLight() { ToDriven(&CarInputController::InputLowLight); }
void CarManager::InputHorn() { ToDriven(&CarInputController::InputHorn); }
void CarManager::InputChangeCamera() { ToDriven(&CarInputController::InputChangeCamera); }
void CarManager::InputGearUp() { ToDriven(&CarInputController::InputGearUp); }
void CarManager::InputGearDown() { ToDriven(&CarInputController::InputGearDown); }
void CarManager::InputNGear(bool) {}

}  // namespace forecourt
