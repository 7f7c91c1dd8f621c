#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Animator;
class AudioSource;

/// A door, such as a garage's, that opens by itself for a car that drives up to it and closes when the car has gone.
class CarDoorController final : public Behaviour {
public:
    bool isOpen = false;
    Ref<Animator> anim;
    Ref<AudioSource> audioSource;

    void OpenDoor();
    void CloseDoor();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Swing(bool open);
};

}  // namespace forecourt
