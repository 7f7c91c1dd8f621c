/*
 * Shows one lift's repair and starts it for cash or a video. Init ties the panel to the area and
 * its car, shows the price and opens; from then on OnUpdate copies the progress out of RepairArea,
 * which does the mending itself. The area's isRepair decides which buttons show and whether a new
 * start is refused. Closing leaves the area and offers the car back, which the area turns down
 * while a repair runs.
 */
#include "game/office/RepairPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarNames.h"
#include "game/core/CashManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/office/RepairArea.h"

namespace forecourt {
namespace {

constexpr const char* rewardPlacement = "Reward_ad_watch_Free_Repair";

void Show(const Ref<Element>& element, bool on) {
    if (element) element->SetActive(on);
}

// Builds a translation key from the part's name in lower case, so "Hood" would become
// "carPart_hood". The letters pass as unsigned char because tolower is undefined for negative
// values.
std::string PartKey(CarPartID id) {
    std::string name(NameOf(id));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "carPart_" + name;
}

// A skill that was never assigned counts as locked.
bool Locked(const Skill* skill) { return !skill || skill->isLock; }

}  // namespace

// Slots count from 0 and parts from 1. With part 3 at 0.4, slots 0 and 1 are full, slot 2 stands
// at 0.4 and those after it are empty.
float RepairPanel::SlotFill(int index, int currentPart, float currentPartRatio) {
    if (index < currentPart - 1) return 1;
    return index == currentPart - 1 ? currentPartRatio : 0;
}

bool RepairPanel::IsRepairing() const { return repairArea && repairArea->isRepair; }

void RepairPanel::Init(RepairArea& area) {
    // Hidden before the check for a car, since Close shows them again on that way out too.
    ImersiveAdsRc::Hide(true);
    repairArea = area;
    car = area.currentCar;
    if (!car) return Close();
    // The player's own car: its damage is never hidden.
    if (carDamagePanel) carDamagePanel->InitAuction(car->carData);
    const auto& damaged = car->carData.damagedParts;
    for (int index = 0; PartSlot & slot : partSlots) {
        // Rows beyond the number of damaged parts are hidden, and parts beyond the number of rows
        // are not listed.
        const bool shown = index < std::ssize(damaged);
        Show(slot.slot, shown);
        if (slot.fill) slot.fill->SetFill(0);
        if (shown && slot.name) slot.name->SetKey(PartKey(damaged[index].id));
        ++index;
    }
    // GetPrice also sets the rate that Click_Repair charges by, so it is asked on opening and left
    // alone while a repair runs.
    if (!IsRepairing()) {
        const std::string price = KellHelper::Bold(KellHelper::GetFormatWithDollar(area.GetPrice()));
        for (const Ref<Label>& text : {repairPriceText, rc_repairPriceText})
            if (text) text->SetText(price);
    }
    ShowButtons();
    if (informationSlots.size() > 1) {
        Show(informationSlots[0], Locked(area.speedSkill));
        Show(informationSlots[1], Locked(area.priceSkill));
    }
    if (totalRepairText) totalRepairText->SetText("");
    if (totalRepairBar) totalRepairBar->SetFill(0);
    Open();
}

void RepairPanel::ShowButtons() {
    const bool repairing = IsRepairing();
    Show(repairButton, !repairing);
    Show(watchVideoToRepairBtn, !repairing);
    Show(totalRepairButton, repairing);
}

void RepairPanel::Click_Repair() {
    if (!repairArea || !car || IsRepairing()) return;
    // Uses the rate stored when the price was shown instead of asking for it again, so a skill
    // unlocked while the panel is open does not alter it.
    const float cost = car->carData.damageValue * repairArea->priceByOneDamage;
    if (!TryPay(cost)) return;
    // Cash spent is added to what the car has cost the player; a repair for a video adds nothing.
    car->carData.expenseIncurred += cost;
    // Has to come before ShowButtons, which goes by isRepair.
    repairArea->StartRepair();
    ShowButtons();
}

void RepairPanel::WatchVideo_Repair() {
    if (IsRepairing()) return;
    AdsManager::ShowRewardedAd(rewardPlacement, *this, [this] { GiveRewardRepair(); });
}

void RepairPanel::GiveRewardRepair() {
    // A video that ends after the car was taken away, or after a repair began, gives nothing.
    if (!repairArea || !car || IsRepairing() || repairArea->currentCar != car) return;
    repairArea->StartRepair();
    ShowButtons();
    Report(rewardPlacement);
}

void RepairPanel::OnUpdate() {
    if (!repairArea) return Close();
    // A running repair returns before the checks for closing. The damage is gone before the car is
    // back down, and the panel would otherwise shut during the descent.
    if (IsRepairing()) {
        const RepairArea& area = *repairArea;
        if (totalRepairText) totalRepairText->SetText(KellHelper::Bold(KellHelper::Percent(area.repairRatio)));
        if (totalRepairBar) totalRepairBar->SetFill(area.repairRatio);
        for (int index = 0; const PartSlot& slot : partSlots) {
            if (slot.fill) slot.fill->SetFill(SlotFill(index, area.currentPartID, area.currentPartRatio));
            ++index;
        }
        return;
    }
    // Done, or the car was taken away: there is nothing left to show.
    if (!car || car->carData.damageValue <= 0 || repairArea->currentCar != car) Close();
}

// The panel is closed first, so the area is already left when the advert comes; whether one comes
// is up to the remote config.
void RepairPanel::Back() {
    Close();
    if (NorvRemoteConfig::Get().Inter_repair_pnl_leave) AdsManager::ShowInterStitial("Inter_repair_pnl_leave");
}

// Also the way out for Init without a car and for OnUpdate when the repair is over, so leaving the
// area and showing the adverts again belong here and not in Back.
void RepairPanel::Close() {
    if (repairArea) {
        repairArea->ExitArea();
        repairArea->ReleaseCar();
    }
    ImersiveAdsRc::Hide(false);
    UI_PanelBase::Close();
}

void RepairPanel::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

}  // namespace forecourt
