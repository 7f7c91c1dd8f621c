#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioSource;

/// Swings or slides its node open and shut.
class Door final : public Behaviour, public IInteractable {
public:
    enum class DoorType { Default, GarageDoor };

    Door() : IInteractable(InteractID::Open) {}

    DoorType type = DoorType::Default;
    /// Local angles for one that swings, local positions for one that slides.
    Vec3 openRot, closeRot;
    float duration = .5f;
    bool isOpen = false;
    Ref<AudioSource> source;
    AudioClipPtr openClip, closeClip;

    InteractID Interact_ID() const override { return isOpen ? InteractID::Close : InteractID::Open; }
    void OnInteract() override { Move(!isOpen); }
    void Open() { Move(true); }
    void Close() { Move(false); }

    // For whoever places it: takes the node's pose as one end, or puts the node at one.
    void SetOpen() { openRot = Placement(); }
    void SetClose() { closeRot = Placement(); }
    void GoOpen() { Place(openRot); }
    void GoClose() { Place(closeRot); }

private:
    void Move(bool open);
    /// A leaf that swings or stands open neither shoves the player nor catches them in a corner.
    void GiveWay(bool yields);
    Vec3 Placement() const;
    void Place(Vec3 placement);
};

}  // namespace forecourt
