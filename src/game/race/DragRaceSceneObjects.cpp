/*
 * Carries out what the race asks of its scene: filming the player's car, picking start and finish
 * cameras, and setting off the barrier, the signal and the starter. The camera controller reaches
 * the car through the manager's data each time it films, so it holds no car itself. The other
 * controllers are one-step triggers that do nothing when their animator, source or camera list is
 * unset.
 */
#include "game/race/DragRaceSceneObjects.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/cars/CarCam.h"
#include "game/cars/CarSettings.h"
#include "game/player/InputReader.h"
#include "game/race/DragRaceManager.h"

namespace forecourt {
namespace {

Car* DrivenBy(const Ref<DragRaceManager>& manager) {
    return manager ? manager->dragRaceGameData.dragRaceCarData.myCar.Get() : nullptr;
}

}  // namespace

void DragRaceCameraController::OnEnable() {
    Listen(PerRun<InputReader>().carInput.changeCam, &DragRaceCameraController::ChangeCam);
}

// Does nothing until the manager has a car, so a camera is switched on only when Init has
// something to film.
void DragRaceCameraController::Film(CarCam& cam) {
    Car* car = DrivenBy(dragRaceManager);
    if (!car) return;
    cam.GetNode().SetActive(true);
    cam.Init(*car);
}

void DragRaceCameraController::StartCam() {
    if (cams.empty() || !cams.front()) return;
    currentCamIndex = 0;
    currentCam = cams.front();
    Film(*currentCam);
}

void DragRaceCameraController::ChangeCam() {
    NextCam();
    Car* car = DrivenBy(dragRaceManager);
    if (car && car->carSettings && currentCam) car->carSettings->UpdateCam(*currentCam);
}

void DragRaceCameraController::NextCam() {
    if (cams.empty()) return;
    // Wraps round: with three cameras, index 2 is followed by 0.
    currentCamIndex = (currentCamIndex + 1) % static_cast<int>(cams.size());
    if (currentCam) {
        currentCam->GetNode().SetActive(false);
        currentCam->GetNode().SetParent(GetNode());
    }
    currentCam = cams[currentCamIndex];
    if (currentCam) Film(*currentCam);
}

Node* DragRaceInitialCameraController::EnableRandomStartCamera() {
    if (startCameras.empty()) return nullptr;
    Node* chosen = Random().Pick(startCameras);
    if (chosen) chosen->SetActive(true);
    return chosen;
}

void DragRaceEndCameraController::EnableRandomEndCamera(Node* subject) {
    // An empty list returns before `enter` is cleared, so only a call that had cameras to pick
    // from uses up the one switch.
    if (!enter || endCameras.empty()) return;
    if (Node* chosen = Random().Pick(endCameras)) {
        if (auto* camera = chosen->GetInChildren<VirtualCamera>(); camera && subject) camera->lookAt = *subject;
        chosen->SetActive(true);
    }
    if (CameraDirector* director = Scenes::Find<CameraDirector>()) director->blendSeconds = blendSeconds;
    enter = false;
}

void DragRaceBarrierController::PlayRaceStartBarrierAnimation() {
    if (animator) animator->SetBool("Up", true);
}

void DragRaceAudio::OnWake() {
    // A source that is already assigned is kept.
    if (!source) source = GetNode().Get<AudioSource>();
}

void DragRaceAudio::PlayRaceStartAudio() {
    if (source) source->Play();
}

void DragRaceWomanController::PlayRaceStartAnimation() {
    if (animator) animator->SetBool("raceStart", true);
}

}  // namespace forecourt
