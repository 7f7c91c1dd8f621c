/*
 * Tracks who stands in the door's trigger, in one list for cars and one for people on foot, and
 * swings the door when they come and go. Entering opens it; leaving, or the check in each frame,
 * closes it once both lists are empty. Swing runs only on a change of `isOpen`, so the sound and
 * animation do not restart for a second arrival.
 */
#include "game/cars/CarDoorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/CarRightClickTrigger.h"
#include "game/core/Layers.h"

namespace forecourt {

void CarDoorController::OnWake() {
    audioSource = GetNode().GetInChildren<AudioSource>();
    anim = GetNode().GetInChildren<Animator>();
}

void CarDoorController::OnTriggerEnter(Collider& other) {
    const bool isWalker = other.GetNode().Layer() == layer::player;
    if (!isWalker && !other.GetNode().Get<CarRightClickTrigger>()) return;
    std::vector<Ref<Collider>>& inside = isWalker ? walkers : cars;
    if (std::ranges::none_of(inside, [&other](const Ref<Collider>& each) { return each.Get() == &other; }))
        inside.emplace_back(other);
    // A walker who does not open the door is still listed, and so holds it open after the last car
    // has left.
    if (!isWalker || opensForWalkers) OpenDoor();
}

void CarDoorController::OnTriggerExit(Collider& other) {
    const auto isOther = [&other](const Ref<Collider>& each) { return each.Get() == &other; };
    std::erase_if(cars, isOther);
    std::erase_if(walkers, isOther);
    CloseWhenClear();
}

void CarDoorController::OnUpdate() {
    // With both lists empty a door opened through OpenDoor stays open, as nobody has to leave.
    if (!isOpen || (cars.empty() && walkers.empty())) return;
    CloseWhenClear();
}

void CarDoorController::CloseWhenClear() {
    const auto gone = [](const Ref<Collider>& collider) { return !collider || !collider->IsLive(); };
    std::erase_if(cars, gone);
    std::erase_if(walkers, gone);
    if (cars.empty() && walkers.empty()) CloseDoor();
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
