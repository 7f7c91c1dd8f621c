#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioSource;

/// The office's front door, on its hinge. The player opens and shuts it; buyers and the employee open it as they
/// come up to it. It never shuts by itself.
class OfficeDoor final : public Behaviour, public IInteractable {
public:
    OfficeDoor() : IInteractable(InteractID::Open) {}

    bool isOpen = false;
    /// Local angles of the hinge.
    Vec3 openRot{0, 100, 0}, closeRot{};
    float duration = .5f;
    Ref<AudioSource> audioSource;
    AudioClipPtr openClip, closeClip;

    void OnInteract() override;
    void Open();
    /// Opens it unless it is open.
    void OpenDoor();
    void Close();

private:
    void OnTriggerEnter(Collider& other) override;
    void Swing();
};

}  // namespace forecourt
