#include "game/cars/CarDoorController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/CarRightClickTrigger.h"

namespace forecourt {

void CarDoorController::OnWake() {
    audioSource = GetNode().GetInChildren<AudioSource>();
    anim = GetNode().GetInChildren<Animator>();
}

void CarDoorController::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Get<CarRightClickTrigger>()) OpenDoor();
}

void CarDoorController::OnTriggerExit(Collider& other) {
    if (other.GetNode().Get<CarRightClickTrigger>()) CloseDoor();
}

void CarDoorController::OpenDoor() {
    if (!isOpen) Swing(true);
}

void CarDoorController::CloseDoor() {
    if (isOpen) Swing(false);
}

void CarDoorController::Swing(bool open) {
    isOpen = open;
    if (audioSource) audioSource->Play();
    if (anim) anim->SetBool("open", open);
}

}  // namespace forecourt
