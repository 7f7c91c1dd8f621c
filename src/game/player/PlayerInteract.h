#pragma once

#include "engine/scene/Node.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The text that says what using something will do.
std::string PromptFor(InteractID kind);

/// Finds what the player is looking at, prompts for it, and uses it at the press of a key.
class PlayerInteract final : public Behaviour {
public:
    static constexpr float reach = 5;

    /// What the view ray stops at.
    LayerMask interactLayer = allLayers;
    /// The cross-hair's size with and without a target.
    float bigCross = 1.5f, smallCross = 1;

    Node* Target() const { return target; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { CloseInteractPanel(); }

    void ClickInteract();
    Node* InteractRaycast() const;
    void OpenInteractPanel(Node& usable);
    void CloseInteractPanel();

    Ref<Node> target;
    bool isPrompting = false;
};

}  // namespace forecourt
