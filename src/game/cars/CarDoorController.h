#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Animator;
class AudioSource;

/// A door, such as a garage's, that opens by itself for a car that drives up to it and closes when the last car has
/// gone, but not while someone on foot stands in its way.
class CarDoorController final : public Behaviour {
public:
    bool isOpen = false;
    /// Whether it also opens for someone on foot, where the way in on foot is through it alone.
    bool opensForWalkers = false;
    Ref<Animator> anim;
    Ref<AudioSource> audioSource;

    void OpenDoor();
    void CloseDoor();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// One who is switched off inside, such as a walker who got into a car, leaves without a word.
    void OnUpdate() override;
    void Swing(bool open);
    void CloseWhenClear();

    std::vector<Ref<Collider>> cars, walkers;
};

}  // namespace forecourt
