#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class CarAuctionManager;

/// The seat by which the player joins the bidders, with a ticket, on a sale day.
class AuctionEnterTrigger final : public Behaviour, public IInteractable {
public:
    AuctionEnterTrigger() : IInteractable(InteractID::Sit) {}

    Ref<CarAuctionManager> carAuctionManager;

    void OnInteract() override;
};

}  // namespace forecourt
