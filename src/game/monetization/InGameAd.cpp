#include "game/monetization/InGameAd.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "game/core/CashManager.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/town/TravelPanel.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr const char* videoPlacement = "Rewarded_ad_watch_Gameplay";
constexpr std::pair<const char*, float> countdown[] = {{"3", .5f}, {"2", .5f}, {"1", .5f}, {"", .1f}};
/// Where the panel's middle is when it makes room for the rectangle, from the middle of the left edge.
constexpr Vec2 besideMrec{564, -26};

bool IsUnpaused() { return !InternetAvailabilityTestScript::IsPause(); }

}  // namespace

void InGameAd::OnFirstFrame() {
    if (AdsManager::isTutorialEnd()) TM->isTutorial = false;
    skipDay->SetActive(AdsManager::isTutorialEnd());
    if (envSuperCars) envSuperCars->SetActive(AdsManager::isTutorialEnd());
    // The first day's lessons end by showing it (`TutorialManager`), as the mornings after do.
    if (speedTestTruck) speedTestTruck->SetActive(AdsManager::isTutorialEnd());
    CheckScenerio();
}

void InGameAd::OnDestroy() {
    // A break that began under the loading screen must not freeze the next scene.
    if (isFrozen) Time::SetScale(1);
}

void InGameAd::CheckScenerio() {
    const NorvRemoteConfig& remote = NorvRemoteConfig::Get();
    const int seconds = AdsManager::isTutorialEnd() ? remote.gameplay_timer_ad : remote.tutorial_intertimerad;
    if (seconds < 1) return;
    After(static_cast<float>(seconds), [this] {
        if (isOfficeEdit)
            isBreakHeldBack = true;
        else
            Start(ShowTimerInter());
    });
}

void InGameAd::SetOfficeEdit() {
    isOfficeEdit = false;
    if (std::exchange(isBreakHeldBack, false)) CheckScenerio();
}

Routine InGameAd::ShowTimerInter() {
    co_await Until{IsUnpaused};
    if (!AdsManager::IsInterstitialAdAvailable()) {
        CheckScenerio();
        Log::Info("Ad is not available");
        co_return;
    }
    adCounter->SetActive(true);
    for (const auto& [digit, seconds] : countdown) {
        numbering->SetText(digit);
        co_await Seconds{seconds};
    }
    adCounter->SetActive(false);
    // The pause menu may have opened in this very frame, and the break's button would set the game going behind it.
    co_await Until{IsUnpaused};
    Freeze();
}

void InGameAd::Freeze() {
    const bool hasMrec = NorvRemoteConfig::Get().Mrec_adbreak;
    (hasMrec ? AdsManager::ShowBannerAd : AdsManager::HideBannerAd)(BannerAdTypes::NATIVE);
    adBreakUI->EditLayout().anchor = hasMrec ? anchor::left : anchor::centre;
    adBreakUI->offset = hasMrec ? besideMrec : Vec2();
    adBreak->SetActive(true);
    isFrozen = true;
    Time::SetScale(0);
}

void InGameAd::ShowInterAd() {
    adBreak->SetActive(false);
    isFrozen = false;
    Time::SetScale(1);
    AdsManager::ShowInterStitial(AdsManager::isTutorialEnd() ? "TimerAd" : "TutorialTimerAd");
    const UI_Manager* ui = UI_Manager::Instance();
    const bool isOnTheBus = ui && ui->travelPanel && ui->travelPanel->travelingPanel->IsActive();
    if (!isOnTheBus) AdsManager::HideBannerAd(BannerAdTypes::NATIVE);
    CheckScenerio();
}

void InGameAd::ShowADBreakMrec() const {
    if (showAbdreakMrec && NorvRemoteConfig::Get().Mrec_adbreak) AdsManager::ShowBannerAd(BannerAdTypes::NATIVE);
}

void InGameAd::WatchVideo() {
    AdsManager::ShowRewardedAd(videoPlacement, *this, [] {
        CashManager::AddCash(videoCash);
        Report(videoPlacement);
    });
}

void InGameAd::OpenDailyReward() { WriteAnalytics("Daily_reward_clk_gameplay"); }

void InGameAd::WriteAnalytics(std::string_view event) { Report(event, fmt::format("Tutorial_{}", event)); }

}  // namespace forecourt
