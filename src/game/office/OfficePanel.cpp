/*
 * Redraws a row of slots from the office's `towSlotID` and the saved video flags, and sells the
 * slots strictly in order. Enabling the page, a purchase and a reward each end in UpdateTowPanel,
 * which works out the whole row again. UpgradeTow repeats the conditions that the buttons show
 * before it takes money. WatchVideo leaves the slot in `twoVideoIndex`, where GiveReward finds it.
 */
#include "game/office/OfficePanel.h"

#include <fmt/core.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/office/Office.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr ExpType slotExperience[] = {ExpType::upgradeTowSlot1, ExpType::upgradeTowSlot2, ExpType::upgradeTowSlot3};

// An index past the end and an unset reference both give null, so callers need a single test.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

std::string OfficePanel::VideoKey(int index) { return fmt::format("towVideo{}", index); }

void OfficePanel::OnEnable() {
    if (Office* found = EventManager::OfficeEvents().Office()) office = *found;
    UpdateTowPanel();
}

// Without an office the level is -1, which draws slot 0 as the next one, though UpgradeTow still
// refuses to sell it.
int OfficePanel::Level() const { return office ? office->towSlotID : -1; }

void OfficePanel::UpdateTowPanel() {
    const int level = Level();
    for (std::size_t at = 0; at < towUpgradeButtons.size(); ++at) {
        Element* button = towUpgradeButtons[at];
        if (!button) continue;
        const int i = static_cast<int>(at);
        // With level 0, slot 0 is bought, slot 1 is next and slot 2 is later.
        const bool isBought = i <= level, isNext = i == level + 1;
        const bool isWatched = Preferences::GetInt(VideoKey(i)) == 1;
        Element* video = At(twoVideoBtns, at);
        Element* card = At(towCards, at);
        if (Label* price = At(towUpgradePrices, at)) {
            const float amount = office && at < office->towPrices.size() ? office->towPrices[at] : 0;
            price->SetText(isBought ? Localization::Get(tickText)
                                    : KellHelper::Bold(KellHelper::GetFormatWithDollar(amount)));
        }
        if (Element* tick = At(towTicks, at)) tick->SetActive(isBought);
        if (card) {
            card->scale = Vec2(isNext ? nextScale : 1);
            card->alpha = isBought || isNext ? 1 : laterAlpha;
        }
        // The video stands in place of the buy button until it is watched, and later slots wait their turn.
        const bool showsVideo = video && !isBought && !(isNext && isWatched);
        button->SetActive(!isBought && !showsVideo);
        button->SetInteractable(isNext);
        if (video) {
            video->SetActive(showsVideo);
            video->SetInteractable(isNext && !isWatched);
        }
    }
}

void OfficePanel::UpgradeTow(int id) {
    // Since only level + 1 passes, slots can't be skipped or bought twice.
    if (!office || id != Level() + 1 || id >= static_cast<int>(office->towPrices.size())) return;
    if (At(twoVideoBtns, id) && Preferences::GetInt(VideoKey(id)) != 1) return;
    // Payment is the last condition, so a refusal above costs nothing.
    if (!TryPay(office->towPrices[id])) return;
    // Slots from index 3 on have no entry in the table and are sold without experience.
    if (id < static_cast<int>(std::size(slotExperience))) EventManager::SkillEvents().AddExp(slotExperience[id]);
    office->AddTowUpgrade(id);
    Report(fmt::format("Office_Tow_{}_Buy", id + 1));
    UpdateTowPanel();
}

void OfficePanel::WatchVideo(int index) {
    twoVideoIndex = index;
    AdsManager::ShowRewardedAd("Reward_ad_watch_Tow", *this, [this] { GiveReward(); });
}

void OfficePanel::GiveReward() {
    Preferences::SetInt(VideoKey(twoVideoIndex), 1);
    // The reported number starts at 1 and stops at 3: index 0 gives 1, and index 5 also gives 3.
    Report(fmt::format("Reward_ad_watch_Tow_{}", std::min(twoVideoIndex, 2) + 1));
    UpdateTowPanel();
}

}  // namespace forecourt
