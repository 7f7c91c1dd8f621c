#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioClip;

/// A piece of the office's trash, picked up by looking at it and using it, and carried to the bin. The employee
/// carries the same pieces.
class TrashObj final : public Behaviour, public IInteractable {
public:
    /// Below this height a piece has fallen out of the world.
    static constexpr float lostHeight = -5;

    TrashObj() : IInteractable(InteractID::Collect_Trash) {}

    std::shared_ptr<const AudioClip> clip;
    /// Where the employee's hands hold it.
    Ref<Node> rightHandIK, leftHandIK;

    void OnInteract() override;
    /// Into the hands at that point: no longer usable or solid, and carried along.
    void SetupCarry(Node& hand);
    /// Back on the floor where it was let go: usable, solid and falling again.
    void Release();
    /// Whether the office's walkers can reach it.
    bool IsReachable() const;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
