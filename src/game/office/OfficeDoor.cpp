/*
 * Swings a hinged door between two local angles. Each way of moving it settles isOpen first and
 * then runs Swing, which reads that flag to pick the prompt, the sound, the target angle and the
 * state the collider ends in.
 */
#include "game/office/OfficeDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"
#include "game/cars/Customer.h"
#include "game/core/Report.h"
#include "game/office/EmployeeTrigger.h"

namespace forecourt {

void OfficeDoor::OnInteract() {
    isOpen = !isOpen;
    Swing();
    isOpen ? Report("door_open", "Tutorial_door_open") : Report("door_close", "Tutorial_door_close");
}

// Unlike a press by the player, this sends no report.
void OfficeDoor::Open() {
    isOpen = true;
    Swing();
}

void OfficeDoor::OpenDoor() {
    if (!isOpen) Open();
}

void OfficeDoor::Close() {
    // OnInteract flips the flag, so it is set to true first: the door then ends up shut whether it
    // was open or not.
    isOpen = true;
    OnInteract();
}

void OfficeDoor::OnTriggerEnter(Collider& other) {
    const Node& comer = other.GetNode();
    if (comer.GetInParents<Customer>() || comer.GetInParents<EmployeeTrigger>()) OpenDoor();
}

void OfficeDoor::Swing() {
    interactID = isOpen ? InteractID::Close : InteractID::Open;
    if (audioSource) {
        audioSource->SetPitch(Random().Range(.8f, 1.2f));
        audioSource->PlayOneShot(isOpen ? openClip : closeClip);
    }
    // While it swings, and while it stands open, the leaf lets people by.
    Collider* leaf = GetNode().Get<Collider>();
    if (leaf) leaf->SetTrigger(true);
    tween::Kill(GetNode());
    tween::LocalRotate(GetNode(), Euler(isOpen ? openRot : closeRot), duration).OnComplete([this, leaf] {
        if (leaf) leaf->SetTrigger(isOpen);
    });
}

}  // namespace forecourt
