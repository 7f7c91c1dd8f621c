/*
 * Prepares the main menu on its first frame and answers its buttons. Whether a saved game exists
 * decides which buttons show and whether a new game asks first. Continuing and starting anew both
 * record the tutorial's state through `MarkLaunch` and then load the city. Cash earned here is
 * parked through `GameSaver`, and the daily prizes are left to `DailyRewards`, which the menu can
 * do without.
 */
#include "game/ui/MainMenu.h"

#include "engine/App.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/Tween.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Program.h"
#include "game/core/GameSaver.h"
#include "game/core/Report.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/ui/DailyRewards.h"
#include "game/ui/Feedback.h"
#include "game/ui/LanguageCanvas.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {
namespace {

constexpr float videoCash = 1000, communityCash = 200;
/// How long the menu stands before a prize that is ready shows itself.
constexpr float dailyRewardsSeconds = 1;

void OpenLink(const std::string& address) {
    if (const Result<> opened = Host::Current().OpenLink(address); !opened) Log::Warning("{}", opened.Error());
}

// Sets the flag both in the preferences, from which the menu's first frame restores it, and in
// `AdsManager` for use at once.
void MarkLaunch(bool isTutorialEnd) {
    Preferences::SetInt("FirstTimeAppOpen", 1);
    Preferences::SetInt("isTutorialEnd", isTutorialEnd);
    AdsManager::isTutorialEnd() = isTutorialEnd;
}

}  // namespace

void MainMenu::OnEnable() { Report("Main_Menu"); }

void MainMenu::OnFirstFrame() {
    AdsManager::isTutorialEnd() = Preferences::GetInt("isTutorialEnd") == 1;
    discordCash->SetActive(!Preferences::HasKey("Discord"));
    // Time scale and pointer capture may still be as the last scene left them.
    Time::SetScale(1);
    Input::SetPointerCaptured(false);
    // A `firstLogin` of zero counts as no saved game. This must be known before the buttons are
    // set.
    hasSavedGame = SaveManager::LoadGameData().firstLogin != 0;
    SetLoadGameBtnState();
    SceneLoader::CloseLoadingPanel();
    if (AdsManager::isTutorialEnd()) AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
    // Counts in real time. The prize is checked when the wait ends, so one taken meanwhile doesn't
    // open the window.
    AfterReal(dailyRewardsSeconds, [this] {
        if (dailyRewards && dailyRewards->IsReady()) dailyRewards->Open();
    });
}

void MainMenu::OnUpdate() {
    if (dailyRewards && timeDailyRewardText) timeDailyRewardText->SetPlainText(dailyRewards->MenuCountdown());
}

void MainMenu::SetLoadGameBtnState() {
    loadGameBttn->SetInteractable(hasSavedGame);
    handPointer->SetActive(hasSavedGame);
    plainNewGameBttn->SetActive(hasSavedGame);
    yellowNewGameBttn->SetActive(!hasSavedGame);
}

void MainMenu::LoadGame() {
    MarkLaunch(/*isTutorialEnd=*/true);
    if (NorvRemoteConfig::Get().ContinueAd && AdsManager::IsInterstitialAdAvailable())
        AdsManager::ShowInterStitial("ContinueAd");
    SceneLoader::LoadScene(KellScenes::City);
}

void MainMenu::ContinueEvent() {
    // Read before it is set below, so the first continue is reported as the one after the tutorial
    // and later ones as plain.
    Report(Preferences::GetInt("FirstClick") == 1 ? "Continue_Clk" : "Continue_Clk_After_Tutorial");
    Preferences::SetInt("FirstClick", 1);
}

void MainMenu::NewGame() {
    // With nothing to lose, the question is skipped.
    if (!hasSavedGame) return YesNewGame();
    mainPanelCanvas->SetActive(false);
    newGamePanel->SetActive(true);
}

void MainMenu::YesNewGame() {
    GameSaver::RemoveData();
    MarkLaunch(/*isTutorialEnd=*/false);
    // The prize calendar lives in the preferences under its own keys, so it is reset separately.
    if (dailyRewards) dailyRewards->Reset();
    SceneLoader::LoadScene(KellScenes::City);
}

void MainMenu::NoNewGame() {
    newGamePanel->SetActive(false);
    mainPanelCanvas->SetActive(true);
}

void MainMenu::WatchVideo() {
    constexpr std::string_view placement = "Rewarded_ad_watch_MainMenu";
    // The cash, notice and report wait in the callback, so calling for the ad pays nothing by
    // itself.
    AdsManager::ShowRewardedAd(placement, *this, [=] {
        GameSaver::ParkRewardedCash(videoCash);
        Notify("ui_menu_video_cash");
        Report(placement);
    });
}

void MainMenu::OpenDiscord() {
    if (const std::string& address = ServiceSettings::Get().communityAddress; !address.empty()) OpenLink(address);
    GameSaver::ParkRewardedCash(communityCash);
    if (Preferences::HasKey("Discord")) return;
    Preferences::SetInt("Discord", 1);
    discordCash->SetActive(false);
    GameSaver::ParkRewardedCash(communityCash);
    Notify("ui_discord_cash");
}

void MainMenu::OpenDailyReward() {
    if (!dailyRewards) return;
    dailyRewards->Open();
    Report("Daily_reward_clk_mainmenu");
}

// The store address must end where the program's identifier can follow directly.
void MainMenu::RateUs() { OpenLink(ServiceSettings::Get().storePageAddress + std::string(ProgramIdentifier())); }

void MainMenu::OpenPrivacy() { OpenLink(ServiceSettings::Get().privacyAddress); }

void MainMenu::ShowLanguagePanel() { LanguageCanvas::Instance()->ShowLanguagePanel(); }

void MainMenu::ShowSettings() { LanguageCanvas::Instance()->settingsPanel->Open(); }

void MainMenu::ShowMediationDebugger() { AdsManager::OpenAdInspector(); }

void MainMenu::Exit() { App::Quit(); }

void MainMenu::NextInfo() {
    infoPanel->SetActive(false);
    startPanel->SetActive(true);
}

void MainMenu::OpenCamera() {
    tween::Fade(*mainPanelCanvas, 1, 2);
    nextCam->SetActive(true);
}

void MainMenu::UpdateRank(int rank) {
    // Counts up from zero in half a second. The cast drops the fraction, so 7.9 shows as "#7" and
    // a number appears only once it is reached.
    tween::Value(*rankText, 0.f, static_cast<float>(rank), .5f,
                 [this](float shown) { rankText->SetText(fmt::format("#{}", static_cast<int>(shown))); });
}

}  // namespace forecourt
