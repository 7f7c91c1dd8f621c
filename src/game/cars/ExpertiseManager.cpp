/*
 * Takes a car to the inspection bay and back again, with each move made while fadeCanvas is
 * opaque. SetExpertise notes the car, the panel and the pose it stood in, then lets OnExpertise
 * place it in the bay. GoBack runs the way home: Return restores the pose and the physics, then
 * OnBack tells the panel. PutBack does the same at once and silently. tempCar marks the whole
 * trip, since IsBusy, ShowSeller and Return all read it, so it is cleared last.
 */
#include "game/cars/ExpertiseManager.h"

#include "engine/canvas/Element.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarSettings.h"

namespace forecourt {

void ExpertiseManager::SetExpertise(CarBuyPanel& panel, Car& car) {
    tempCar = car;
    buyPanel = panel;
    // The body turns kinematic before the move, so that physics does not push the car while its
    // pose is set by hand; Return undoes both settings.
    if (RigidBody* body = car.GetNode().Get<RigidBody>()) body->SetInterpolated(false).SetKinematic(true);
    tempPos = car.GetNode().Position();
    tempRot = car.GetNode().EulerAngles();
    // Without a canvas there is no fade to wait for, so the move happens within this call.
    if (!fadeCanvas) return OnExpertise();
    fadeCanvas->SetActive(true);
    tween::Fade(*fadeCanvas, 1, fadeOutSeconds).OnComplete([this] { OnExpertise(); });
}

void ExpertiseManager::OnExpertise() {
    if (expertiseArea) expertiseArea->SetActive(true);
    closing = false;
    ShowSeller(false);
    if (tempCar && expertisePoint) tempCar->GetNode().SetPose(expertisePoint->GetPose());
    if (fadeCanvas) tween::Fade(*fadeCanvas, 0, fadeSeconds);
}

void ExpertiseManager::GoBack() {
    if (closing) return;
    // Stays true after the return is done, until OnExpertise or PutBack clears it.
    closing = true;
    const auto putBack = [this] {
        Return();
        OnBack();
    };
    if (!fadeCanvas) return putBack();
    tween::Fade(*fadeCanvas, 1, fadeSeconds).OnComplete(putBack);
}

void ExpertiseManager::Return() {
    if (expertiseArea) expertiseArea->SetActive(false);
    ShowSeller(true);
    if (!tempCar) return;
    // The pose goes back before the body is dynamic again, so the simulation resumes from the old
    // spot and not from the bay.
    tempCar->GetNode().SetPose({tempPos, Euler(tempRot)});
    if (RigidBody* body = tempCar->GetNode().Get<RigidBody>()) body->SetKinematic(false).SetInterpolated(true);
}

void ExpertiseManager::PutBack() {
    if (!tempCar) return;
    if (fadeCanvas) {
        // A fade still running would go on changing the alpha set on the next line.
        tween::Kill(*fadeCanvas);
        fadeCanvas->alpha = 0;
    }
    Return();
    tempCar = nullptr;
    buyPanel = nullptr;
    closing = false;
}

void ExpertiseManager::OnBack() {
    if (fadeCanvas) tween::Fade(*fadeCanvas, 0, fadeSeconds);
    // Cleared before the panel is told, so IsBusy is already false when the panel's handler runs.
    tempCar = nullptr;
    if (buyPanel) buyPanel->OnBackExpertise();
}

void ExpertiseManager::ShowSeller(bool on) const {
    if (!tempCar || !tempCar->carSettings) return;
    if (const Ref<Node>& seller = tempCar->carSettings->carSeller) seller->SetActive(on);
}

}  // namespace forecourt
