#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Office;

/// The open / closed board by the office's door, which the player turns to open the office for buyers or shut it.
class OfficeOpenerSign final : public Behaviour, public IInteractable {
public:
    OfficeOpenerSign() : IInteractable(InteractID::Open_Office) {}

    Ref<Office> office;
    /// The board's two faces.
    Ref<Node> openFace, closedFace;

    InteractID Interact_ID() const override;
    void OnInteract() override;
    /// The same as using it.
    void UpdateSign() { OnInteract(); }

private:
    void OnFirstFrame() override;
    void ShowFaces(bool open);
};

}  // namespace forecourt
