#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Collider;
class MeshRenderer;

/// The officer who turns up after a theft with the stolen car's name, hands over the morning paper that tells of it,
/// and melts away from the head down.
class Police final : public Behaviour, public IInteractable {
public:
    static constexpr float shownHeight = 3, goneHeight = -2, dissolveSeconds = 2;

    Police() : IInteractable(InteractID::Talk) {}

    std::string carName;
    /// Whose materials take the dissolve height.
    std::vector<Ref<MeshRenderer>> renderers;
    /// What the player talks to; off from the talk until the next `Init`.
    Ref<Collider> box;
    float materialValue = shownHeight;

    void Init(std::string name);
    void OnInteract() override;
    void GoClose();
    void UpdateMaterial();

private:
    void OnWake() override;
};

}  // namespace forecourt
