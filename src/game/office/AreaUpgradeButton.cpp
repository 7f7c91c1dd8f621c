/*
 * Sells one office level for cash, behind a button that a rewarded video uncovers. OnWake sets the
 * price that OnFirstFrame prints, and OnEnable shows or hides the video button by the saved unlock
 * preference. When the video pays, GiveReward saves that preference and uncovers the button; a
 * click then goes to BuyArea, which charges the cash, raises the level and has the sidebar set up
 * its buttons again.
 */
#include "game/office/AreaUpgradeButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/DataContainer.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// By the level's id; the first level sends nothing.
constexpr std::string_view upgradeEvents[] = {"", "officeEdit_upgrade_2", "officeEdit_upgrade_3"};
constexpr std::string_view rewardEvents[] = {"", "Reward_ad_watch_officeEdit_upgrade_2",
                                             "Reward_ad_watch_officeEdit_upgrade_3"};
constexpr std::string_view videoPlacement = "Reward_ad_watch_officeEdit_upgrade";

// The range check also keeps the index inside the three-entry table, so any id other than 1 or 2
// is ignored.
void ReportFor(const std::string_view (&events)[3], int id) {
    if (id >= 1 && id <= 2) Report(events[id]);
}

}  // namespace

void AreaUpgradeButton::OnWake() {
    const DataContainer::OfficeConfig& config = DataContainer::Get().officeConfig;
    if (id == 1) price = config.officeLevelPrice2;
    if (id == 2) price = config.officeLevelPrice3;
}

void AreaUpgradeButton::OnFirstFrame() {
    if (m_button) {
        Listen(m_button->clicked, &AreaUpgradeButton::BuyArea);
        Listen(m_button->hoverChanged, &AreaUpgradeButton::OnHover);
    }
    if (priceText) priceText->SetText(KellHelper::GetFormatWithDollar(static_cast<double>(price)));
}

void AreaUpgradeButton::OnEnable() { ShowVideo(Preferences::GetInt(UnlockKey(id)) != 1); }

void AreaUpgradeButton::ShowVideo(bool on) {
    if (watchVideoBtn) watchVideoBtn->SetActive(on);
    // This button is only ever switched off here; showing the video again does not bring it back.
    if (!on && watchVideoBtnArea2) watchVideoBtnArea2->SetActive(false);
    // The video stands over the button, so the focus must not find the button beneath it.
    if (m_button) m_button->takesFocus = !on;
}

void AreaUpgradeButton::SetOpen(bool open) {
    if (m_button) m_button->SetInteractable(open);
    if (priceText) priceText->GetNode().SetActive(open);
}

void AreaUpgradeButton::BuyArea() {
    OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance();
    if (!manager) return;
    // Cash equal to the price is enough. The check comes before the charge, so a refused purchase
    // changes neither cash nor level.
    if (manager->Money() < price) return UI_Manager::NotEnoughCash();
    CashManager::AddCash(-price);
    manager->SetUpgradeLevel(id);
    if (sideBar) sideBar->InitUpgradeButtons();
    ReportFor(upgradeEvents, id);
}

void AreaUpgradeButton::OnHover(bool on) {
    // A closed button passes -1 in place of a level. The pointer leaving does nothing here, so the
    // sidebar keeps what it was last told.
    if (on && sideBar) sideBar->SwitchUpgradeAreas(m_button && m_button->IsInteractable() ? id : -1);
}

void AreaUpgradeButton::WatchVideo() {
    if (AdsManager::Instance()) AdsManager::ShowRewardedAd(videoPlacement, *this, [this] { GiveReward(); });
}

void AreaUpgradeButton::GiveReward() {
    Preferences::SetInt(UnlockKey(id), 1);
    ShowVideo(false);
    ReportFor(rewardEvents, id);
}

}  // namespace forecourt
