/*
 * Runs the dealer's screen. Each time it is enabled, it sets its buttons and labels from the
 * player's inventory and the number of cars smashed. The tablet is paid for in cash and the hammer
 * is given in the callback of a rewarded ad, but both go through the same unlocking step. The job
 * is refused for as long as the hammer's button can be pressed, so that button's state also serves
 * as the record of ownership.
 */
#include "game/town/BlackMarketPanel.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/monetization/AdsManager.h"
#include "game/player/PlayerInventory.h"
#include "game/town/BlackMarketMan.h"
#include "game/town/Junkyard.h"
#include "game/town/RustObject.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr std::string_view owned = "skill_alreadyHaveBttn", hammerVideo = "Rewarded_video_watch_Hammer";

PlayerInventory* Inventory() { return EventManager::PlayerEvents().Inventory(); }

void ShowMissionPopUp(bool shown) {
    if (const UI_Manager* ui = UI_Manager::Instance()) SetActive(ui->goToJunkYardPanel, shown);
}

}  // namespace

void BlackMarketPanel::Init(BlackMarketMan& dealer) {
    man = dealer;
    Open();
}

void BlackMarketPanel::OnEnable() {
    const PlayerInventory* inventory = Inventory();
    // Without an inventory the player counts as owning neither, so both offers stay open.
    const bool hasTablet = inventory && inventory->tabletCount > 0;
    const bool hasHammer = inventory && inventory->hammerCount > 0;
    if (hasTablet) {
        tabletPriceText->SetKey(std::string(owned));
    } else {
        tabletPriceText->SetText(KellHelper::GetFormatWithDollar(static_cast<int>(tabletPrice)));
    }
    tabletBttn->SetInteractable(!hasTablet);
    if (hasHammer) {
        ShowHammerOwned();
    } else {
        hammerPriceText->SetKey("blackmarket_hammer_video");
        hammerBttn->SetInteractable(true);
        SetActive(hammerOwnedSign, false);
        SetActive(hammerVideoSign, true);
    }
    getHammer = Localization::Get("get_hammer");
    CheckClaimed();
    AdsManager::CustomEvent("Black_market_clk");
}

void BlackMarketPanel::ShowHammerOwned() {
    hammerPriceText->SetKey(std::string(owned));
    hammerBttn->SetInteractable(false);
    SetActive(hammerOwnedSign, true);
    SetActive(hammerVideoSign, false);
}

void BlackMarketPanel::CheckClaimed() {
    // The button goes dead at the same moment as the panel appears, and smashing more cars than
    // needed changes nothing.
    const bool claimed = JunkyardCarManager::SmashedCars() >= JunkyardCarManager::carsToSmash;
    if (claimBtn) claimBtn->SetInteractable(!claimed);
    SetActive(ClaimPanel, claimed);
}

void BlackMarketPanel::UnLock(int id) {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return;
    if (id == TabletOffer) {
        // A failed check returns before this method touches the cash or the inventory.
        if (!CashManager::CheckCash(tabletPrice)) return;
        CashManager::AddCash(-tabletPrice);
        inventory->AddTablet();
        tabletPriceText->SetKey(std::string(owned));
        AdsManager::CustomEvent("Tab_buy");
        tabletBttn->SetInteractable(false);
    } else if (id == HammerOffer) {
        inventory->AddHammer();
        ShowHammerOwned();
        SetActive(hammerHighlite, true);
        // Getting the hammer is what marks the junkyard's car. If no junkyard or car is set, the
        // hammer is given all the same.
        if (junkyard && junkyard->rewardCar) junkyard->rewardCar->isPointedOut = true;
    }
}

void BlackMarketPanel::RwardedtoUnlockHammer() {
    // The hammer is given in the callback, so asking for the ad changes nothing by itself.
    AdsManager::ShowRewardedAd(hammerVideo, *this, [this] { GiveReward(); });
}

void BlackMarketPanel::GiveReward() {
    UnLock(HammerOffer);
    // Unlocking has just switched the highlight on, so this has to come after it, or the highlight
    // would stay lit.
    SetActive(hammerHighlite, false);
    AdsManager::CustomEvent(hammerVideo);
}

void BlackMarketPanel::GetCar() {
    // A button that can be pressed means there is no hammer yet: the player is pointed to it, and
    // the mission's pop-up stays away.
    if (hammerBttn->IsInteractable()) {
        SetActive(hammerHighlite, true);
        EventManager::Get().NewNotification(getHammer, 3);
        return;
    }
    ShowMissionPopUp(true);
    AdsManager::CustomEvent("Bughhati_mission_start");
}

void BlackMarketPanel::Back() { Close(); }

void BlackMarketPanel::Close() {
    BlackMarketMan::ExitInteract();
    OnBackBlackMarket();
}

// Clears what trying for the job may have left behind: the highlight of a refused start, or the
// pop-up of an accepted one.
void BlackMarketPanel::OnBackBlackMarket() {
    SetActive(hammerHighlite, false);
    ShowMissionPopUp(false);
}

}  // namespace forecourt
