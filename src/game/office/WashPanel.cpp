/*
 * Offers a wash for cash or a video and then follows its progress. Init sets the panel for a
 * waiting car or a wash already running. ClickWash and GiveRewardWash both start the wash in the
 * area, which keeps the time, while OnUpdate only reads its ratio. Once the wash ends or the car
 * leaves the bay, OnUpdate closes the panel.
 */
#include "game/office/WashPanel.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/office/WashArea.h"

namespace forecourt {
namespace {

constexpr const char* videoPlacement = "Reward_ad_watch_Car_washShop";

void Show(const Ref<Element>& element, bool shown) {
    if (element) element->GetNode().SetActive(shown);
}

}  // namespace

void WashPanel::Init(WashArea& area) {
    washArea = area;
    car = area.currentCar;
    if (bar) bar->SetFill(0);
    ShowWashing(area.isWash);
    if (!area.isWash) {
        const std::string price = KellHelper::Bold(KellHelper::GetFormatWithDollar(area.GetPrice()));
        washPriceText->SetText(price);
        rc_WashPriceText->SetText(price);
    }
    // The dirt value runs up to 100: 37.9 fills the bar to .379 and reads "37 %", as the cast
    // drops the fraction.
    if (car && dirtBar) dirtBar->SetFill(car->carData.dirtyValue / 100);
    if (car && dirtText) dirtText->SetText(fmt::format("{} %", static_cast<int>(car->carData.dirtyValue)));
    // Each slot shows only while its skill is still locked.
    Show(informationSlots[0], !IsUnlocked(area.speedSkill));
    Show(informationSlots[1], !IsUnlocked(area.priceSkill));
    Open();
}

void WashPanel::ShowWashing(bool washing) {
    Show(rcButtons, !washing);
    Show(repairButton, !washing);
    Show(totalRepairButton, washing);
    Show(carClearing, washing);
    Show(carisDirty, !washing);
}

void WashPanel::ClickWash() {
    // A wash already running has been paid for.
    if (!washArea || washArea->isWash || !car) return;
    // Charges the price that GetPrice stored when Init wrote it on the button, so the player pays
    // what was shown.
    const float price = washArea->washPrice;
    // Short of cash, the button does nothing: the price stands on it.
    if (!CashManager::CheckCash(price)) return;
    CashManager::AddCash(-price);
    car->carData.expenseIncurred += price;
    washArea->StartWash();
    ShowWashing(true);
}

void WashPanel::WatchVideo_Wash() {
    AdsManager::ShowRewardedAd(videoPlacement, *this, [this] { GiveRewardWash(); });
}

void WashPanel::GiveRewardWash() {
    // The video takes time, so the car must still be the one in the bay and no wash may have begun
    // meanwhile.
    if (!washArea || washArea->isWash || !car || washArea->currentCar != car) return;
    washArea->StartWash();
    ShowWashing(true);
    Report(videoPlacement);
}

void WashPanel::OnUpdate() {
    if (!washArea) return Close();
    if (washArea->isWash) {
        if (bar) bar->SetFill(washArea->washRatio);
        totalWashText->SetText(KellHelper::Bold(KellHelper::Percent(washArea->washRatio)));
        return;
    }
    // Washed, or the car was taken away.
    if (!car || car->carData.dirtyValue <= 0 || washArea->currentCar != car) {
        if (bar) bar->SetFill(0);
        Close();
    }
}

void WashPanel::Close() {
    if (washArea) washArea->ExitArea();
    UI_PanelBase::Close();
}

void WashPanel::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

}  // namespace forecourt
