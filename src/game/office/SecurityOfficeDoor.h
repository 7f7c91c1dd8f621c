#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioSource;

/// A heavy door that slides between two local positions when used.
class SecurityOfficeDoor final : public Behaviour, public IInteractable {
public:
    SecurityOfficeDoor() : IInteractable(InteractID::Open) {}

    bool isOpen = false;
    Vec3 openPos{}, closePos{};
    float duration = 1;
    /// Heard as it slides either way; either may be missing.
    Ref<AudioSource> source;
    AudioClipPtr clip;

    void OnInteract() override { ChangeState(); }
    void ChangeState() { isOpen ? Close() : Open(); }
    void Open();
    void Close();
    /// Put it at one end at once.
    void GoOpen();
    void GoClose();
    /// Take where it stands as one end.
    void SetOpen();
    void SetClose();
    void IsInteractableStatus(bool on) { isInteractable = on; }

private:
    void Slide(Vec3 to);
};

}  // namespace forecourt
