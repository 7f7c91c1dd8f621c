#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// Something beside an offered car that starts the talk with its seller when used, as if the seller were.
class BuyAreaInteract final : public Behaviour, public IInteractable {
public:
    BuyAreaInteract() : IInteractable(InteractID::Enter) {}

    /// The node whose interactable takes over.
    Ref<Node> buyArea;

    void OnInteract() override;
};

}  // namespace forecourt
