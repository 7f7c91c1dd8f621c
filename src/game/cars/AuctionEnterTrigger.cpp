/*
 * Lets the player into the auction once the checks pass, or shows a notice with the reason why
 * not.
 */
#include "game/cars/AuctionEnterTrigger.h"

#include "game/cars/CarAuctionManager.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 2;

}  // namespace

void AuctionEnterTrigger::OnInteract() {
    if (!carAuctionManager || carAuctionManager->isSitting) return;
    // Asked before the ticket, so that on a closed day nobody is sent off to buy one.
    if (!carAuctionManager->isOpenToday) return Notify("ui_auction_todayClosed", noticeSeconds);
    const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
    if (inventory && !inventory->IsHaveAnAuctionTicket()) return Notify("ui_auction_buyTicket", noticeSeconds);
    carAuctionManager->EnterArea();
}

}  // namespace forecourt
