/*
 * Asks the inventory to buy a ticket at the auction's current price and tells the player how it
 * went.
 */
#include "game/cars/AuctionTicketSaler.h"

#include "game/cars/CarAuctionManager.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 2;
// The order matters: these names stand for the numbers `AddAuctionTicket` returns, 0 and 1 being
// matched and anything else taken as too little cash.
enum Sale { AlreadyHasOne, Sold, CashShort };

}  // namespace

void AuctionTicketSaler::OnInteract() {
    PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
    if (!carAuctionManager || !inventory) return;
    switch (inventory->AddAuctionTicket(carAuctionManager->ticketPrice)) {
        case AlreadyHasOne: return Notify("ui_auction_alreadyHaveTicket", noticeSeconds);
        case Sold: return Notify("ui_auction_nowBuyingTicket", noticeSeconds);
        default: return UI_Manager::NotEnoughCash();
    }
}

}  // namespace forecourt
