#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioClip;
class TrashObj;

/// The office's trash bin. Using it throws in what the player carries; its lid opens and shuts for each piece. It
/// offers itself to the player only while the player carries a piece, so that its prompt always leads somewhere.
class TrashBox final : public Behaviour, public IInteractable {
public:
    TrashBox() : IInteractable(InteractID::TrashBox) {}

    Ref<Node> cover;
    /// The lid's local rotations, in degrees.
    Vec3 closeRot, openRot;
    std::shared_ptr<const AudioClip> clip;
    /// Where a thrown piece lands, inside the bin.
    Ref<Node> point;

    bool IsInteractable() const override;
    void OnInteract() override;
    /// Only the lid moves when there is no piece. The employee's throws earn nothing.
    void ThrowTrash(TrashObj* item, bool isEmployee);
};

}  // namespace forecourt
