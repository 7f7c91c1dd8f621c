/*
 * Keeps a basket of tuning kits and buys them all at once, for cash or for a rewarded video.
 * AddTunningSlots fills the basket, and whatever changes it ends in Show, which works out the
 * total, the names and the buttons from the list again. Both ways of buying call Refresh first, so
 * the sum and the slots match what the car can still take. Enabling the panel empties the basket,
 * so slots have to be added after that.
 */
#include "game/office/RC_BuyKit.h"

#include <algorithm>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "game/core/CashManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/office/TuningPanel.h"
#include "game/office/TuningSlot.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void RC_BuyKit::OnEnable() {
    if (watchVideoBtn) watchVideoBtn->SetActive(true);
    if (buyWithPriceBtn) buyWithPriceBtn->SetActive(true);
    ClearBuyData();
}

void RC_BuyKit::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

void RC_BuyKit::ClearBuyData() {
    tuningSlots.clear();
    Show();
}

void RC_BuyKit::AddTunningSlots(TuningSlot& slot) {
    // Slots are told apart by index, not by address; an empty reference counts as index -1 in the
    // comparison.
    if (KellHelper::IsInList(tuningSlots, slot.index, [](const Ref<TuningSlot>& in) { return in ? in->index : -1; }))
        return;
    // Without a panel nothing can be checked against the car, so nothing is taken in.
    if (!tuningPanel || !tuningPanel->CanTake(slot.kit) || tuningPanel->HasKit(slot.kit)) return;
    tuningSlots.emplace_back(slot);
    Show();
}

void RC_BuyKit::Refresh() {
    // The same conditions as on adding, asked again because a kit may have been fitted since.
    // Slots that no longer exist go too, which Show depends on: it uses each slot without a check.
    std::erase_if(tuningSlots, [this](const Ref<TuningSlot>& slot) {
        return !slot || !tuningPanel || tuningPanel->HasKit(slot->kit) || !tuningPanel->CanTake(slot->kit);
    });
    Show();
}

void RC_BuyKit::Show() {
    // Counted from zero each time, so a slot that has left the basket leaves nothing behind in the
    // price.
    buyKitPrice = 0;
    std::string names;
    for (const Ref<TuningSlot>& slot : tuningSlots) {
        buyKitPrice += slot->price;
        // The comma goes before every name but the first, so two kits read "A, B" and an empty
        // basket gives an empty text.
        names += (names.empty() ? "" : ", ") + Localization::Get(TuningSlot::NameKey(slot->kit));
    }
    if (buyKitPriceText)
        buyKitPriceText->SetPlainText(KellHelper::GetFormatWithDollar(static_cast<double>(buyKitPrice)));
    if (kitNamesText) kitNamesText->SetPlainText(names);
    const bool any = !tuningSlots.empty();
    if (watchVideoBtn) watchVideoBtn->SetInteractable(any);
    if (buyWithPriceBtn) buyWithPriceBtn->SetInteractable(any);
}

void RC_BuyKit::BuyWithPrice() {
    Refresh();
    if (tuningSlots.empty()) return;
    // The whole sum has to be there before the first slot is bought, so the player never ends up
    // with half the basket for want of cash. Refresh above has just brought the sum up to date.
    if (!CashManager::CheckCash(buyKitPrice)) return UI_Manager::NotEnoughCash();
    // Each purchase refreshes the basket, so it is bought from a copy.
    for (const Ref<TuningSlot>& slot : std::vector(tuningSlots))
        if (slot) slot->BuyKitWithPrice();
    Report("Car_parts_all_Added");
    ClearBuyData();
}

void RC_BuyKit::WatchVideo() {
    Refresh();
    if (tuningSlots.empty()) return;
    AdsManager::ShowRewardedAd("Reward_ad_watch_all_Added", *this, [this] { BuyWithVideo(); });
}

void RC_BuyKit::BuyWithVideo() {
    // Time passes between the start of the video and its reward, so the basket is checked once
    // more and may turn out empty.
    Refresh();
    if (tuningSlots.empty()) return;
    for (const Ref<TuningSlot>& slot : std::vector(tuningSlots))
        if (slot) slot->BuyKitWithVideo();
    ClearBuyData();
    Report("Reward_ad_watch_all_Added");
}

}  // namespace forecourt
