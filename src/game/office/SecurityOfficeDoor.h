#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// A heavy door that slides between two local positions when used.
class SecurityOfficeDoor final : public Behaviour, public IInteractable {
public:
    SecurityOfficeDoor() : IInteractable(InteractID::Open) {}

    bool isOpen = false;
    Vec3 openPos{}, closePos{};
    float duration = 1;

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
};

}  // namespace forecourt
