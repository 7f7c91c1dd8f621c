/*
 * Switches the game between walking about and sitting at the desk computer. OnInteract and
 * ExitComputer mirror each other: the pages, the desk view, the opener, the walker with the HUD,
 * the pointer and the input mode that one sets, the other sets back, so a change to one usually
 * needs its counterpart. The banner stands outside that pair: OnInteract hides it and Leave, not
 * ExitComputer, brings it back.
 */
#include "game/office/Computer.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/office/PanelOpener.h"
#include "game/player/InputManager.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

void Computer::OnEnable() {
    Provide(EventManager::Get().Computer, [this] { return this; });
}

void Computer::OnInteract() {
    canvas->SetActive(true);
    InputManager::EnableInput(InputType::Computer);
    isWorking = true;
    cam->SetActive(true);
    opener->GetNode().SetActive(true);
    opener->OpenPanel(PanelOpener::homeID);
    ShowPlayer(false);
    UI_Manager::OpenCursor(true);
    if (closePanel) closePanel->SetActive(false);
    Report("Pc_accessed", "tutorial_Pc_accessed");
    AdsManager::HideBannerAd(AdsManager::BannerAdTypes::BANNER);
}

void Computer::ExitComputer() {
    canvas->SetActive(false);
    isWorking = false;
    cam->SetActive(false);
    if (closePanel) closePanel->SetActive(true);
    opener->GetNode().SetActive(false);
    ShowPlayer(true);
    UI_Manager::OpenCursor(false);
    InputManager::EnableInput(InputType::Player);
    if (highlite_Home) highlite_Home->SetActive(false);
}

void Computer::ClickEscape() {
    if (opener->lastID != PanelOpener::homeID) return opener->OpenPanel(PanelOpener::homeID);
    Leave();
}

void Computer::Leave() {
    ExitComputer();
    AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::BANNER);
    // The interstitial needs both the remote switch and an ad that is ready; without either, the
    // player leaves with the banner alone.
    if (NorvRemoteConfig::Get().Inter_cmptr_leave && AdsManager::IsInterstitialAdAvailable())
        AdsManager::ShowInterStitial("Inter_cmptr_leave");
}

// The first match wins: a player still in the tutorial is told so even while driving, and with no
// UI_Manager the driving test is passed over and the last notice is shown.
void Computer::OpenUpgradeOffice() {
    constexpr float noticeSeconds = 3;
    const UI_Manager* ui = UI_Manager::Instance();
    if (!AdsManager::isTutorialEnd())
        Notify("ui_First_Complete_Your_Tutorial", noticeSeconds);
    else if (ui && ui->GetState() == UI_Manager::State::DriveCar)
        Notify("ui_exit_car_upgrade_ofc", noticeSeconds);
    else
        Notify("ui_access_pc_to_upgrade_office", noticeSeconds);
}

void Computer::ShowPlayer(bool shown) {
    // The chair's view and the pages take the place of the walker and the HUD.
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (!ui) return;
    if (ui->player) ui->player->SetActive(shown);
    if (ui->gamePanel) ui->gamePanel->GetNode().SetActive(shown);
    // The sights are hidden by alpha, so their own active state is left alone.
    if (ui->sights) ui->sights->alpha = shown ? 1.f : 0.f;
}

}  // namespace forecourt
