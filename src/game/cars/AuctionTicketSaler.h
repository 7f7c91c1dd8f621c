#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class CarAuctionManager;

/// The woman at the booth, who sells a ticket for the day's sale.
class AuctionTicketSaler final : public Behaviour, public IInteractable {
public:
    AuctionTicketSaler() : IInteractable(InteractID::BuyTicket) {}

    Ref<CarAuctionManager> carAuctionManager;

    void OnInteract() override;
};

}  // namespace forecourt
