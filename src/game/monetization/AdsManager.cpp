/*
 * Passes the game's static calls on to the SDK owners, checking first that the scene has an
 * instance. Banners are split by country between `MyAdmobManager` and `AdController`, while
 * full-screen ads go to `AdController` alone. What must outlast a scene sits in `RunState`. The
 * top banner is apart from all this: the instance creates it, retries its loads and discards it.
 */
#include "game/monetization/AdsManager.h"

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/core/ServiceSettings.h"
#include "game/core/SettingsManager.h"
#include "game/monetization/AdController.h"
#include "game/monetization/CountryChecker.h"
#include "game/monetization/DeviceChecks.h"
#include "game/monetization/MyAdmobManager.h"
#include "services/ads/AdProviders.h"

namespace forecourt {
namespace {

using AdType = AdController::AdType;

// Held per run and not in the instance, so the tutorial flag and the listeners survive a change of
// scene.
struct RunState {
    bool isTutorialEnd = false;
    Event<std::string_view> eventSent;
    Event<> gaveRewardMethod;
};

// Null if either object is missing. The controller is kept across scenes, so testing it alone
// would let calls through in a scene without an `AdsManager`.
AdController* Controller() { return AdsManager::Instance() ? AdController::Instance() : nullptr; }

// `ADAPTIVE` would come out as `BANNER` here, so callers must turn it away first, as both do.
AdController::BannerAdTypes ForController(BannerAdTypes type) {
    return type == BannerAdTypes::NATIVE ? AdController::BannerAdTypes::NATIVE : AdController::BannerAdTypes::BANNER;
}

// With the country flag off, showing `BANNER` calls the mobile-ads manager and leaves the
// controller alone. With it on, the same call hides the mobile-ads banner and shows the
// controller's. Hiding reaches the mobile-ads manager in both cases, but the controller only when
// the flag is on.
void SetBannerShown(BannerAdTypes type, bool show) {
    if (!AdsManager::Instance() || type == BannerAdTypes::ADAPTIVE) return;
    const bool isRouted = CountryChecker::russiaCountry(), isMrec = type == BannerAdTypes::NATIVE;
    Log::Info("{} the {} of the {} SDK", show ? "Showing" : "Hiding", isMrec ? "MREC" : "banner",
              isRouted ? "mediation" : "mobile-ads");
    // In the routed country this takes down what was put up before the country was known.
    if (MyAdmobManager* mobile = MyAdmobManager::Instance()) {
        if (show && !isRouted)
            isMrec ? mobile->ShowMREC() : mobile->ShowBanner();
        else
            isMrec ? mobile->HideMREC() : mobile->HideBanner();
    }
    if (AdController* controller = Controller(); controller && isRouted)
        show ? controller->ShowBannerAd(ForController(type), "") : controller->HideBannerAd(ForController(type));
}

}  // namespace

bool& AdsManager::isTutorialEnd() { return PerRun<RunState>().isTutorialEnd; }

void AdsManager::ShowBannerAd(BannerAdTypes type) { SetBannerShown(type, true); }

void AdsManager::HideBannerAd(BannerAdTypes type) { SetBannerShown(type, false); }

// Unlike showing and hiding, this does not look at the country: it goes straight to the
// controller, where destroying a banner is the same as hiding it.
void AdsManager::DestroyBannerAd(BannerAdTypes type) {
    if (Controller() && type != BannerAdTypes::ADAPTIVE) Controller()->DestroyBannerAd(ForController(type));
}

bool AdsManager::IsInterstitialAdAvailable() { return Controller() && Controller()->IsInterstitialAdAvailable(); }

void AdsManager::ShowInterStitial(std::string_view placement) {
    Log::Info("Ad Placement: {}", placement);
    if (Controller()) Controller()->ShowAd(AdType::INTERSTITIAL, placement);
}

void AdsManager::ShowRewardedAd(std::string_view placement, const Object& owner, std::function<void()> reward) {
    Log::Info("Ad Placement: {}", placement);
    if (Controller()) Controller()->ShowAd(AdType::REWARDED, placement, {owner, std::move(reward)});
}

// Hands over an empty reward, with neither owner nor action.
void AdsManager::ShowRewardedVideo() {
    if (Controller()) Controller()->ShowAd(AdType::REWARDED, "");
}

void AdsManager::ShowAppOpenSplash() {
    if (Controller()) Controller()->ShowAppLovinAppOpen("firstTimeAppOpen");
}

void AdsManager::OpenAdInspector() {
    if (Controller()) PerRun<MediationSdk>().ShowDebugger();
}

Event<std::string_view>& AdsManager::EventSent() { return PerRun<RunState>().eventSent; }

void AdsManager::CustomEvent(std::string_view eventName) {
    if (Instance()) EventSent()(eventName);
}

void AdsManager::Vibrate() {
    if (!Instance()) return;
    // The log line tells the state of the setting. A vibration also needs a
    // `HapticFeedbackManager` to be present.
    const bool isOn = SettingsManager::Instance().settings.vibration;
    Log::Info("{}", isOn ? "Vibrate is on" : "Vibration is off");
    if (isOn && HapticFeedbackManager::Instance()) HapticFeedbackManager::Instance()->TapPeekVibrate();
}

void AdsManager::ShowRateUs() {
    if (Instance() && Instance()->rateUS) Instance()->rateUS->SetActive(true);
}

Event<>& AdsManager::gaveRewardMethod() { return PerRun<RunState>().gaveRewardMethod; }

void AdsManager::InitializeBannerAdsTopCenter() {
    // A second call must stop here, or it would create another banner and listen twice.
    if (topBanner) return;
    topBanner = PerRun<MediationSdk>().Create({.unitId = ServiceSettings::Get().ads.BannerAdUnitId,
                                               .position = AdPosition::Top,
                                               .width = standardBannerSize.x});
    Listen(topBanner->reported, [this](const AdInfo& info) {
        if (info.kind == AdInfo::Kind::Loaded) bannerRetryAttempt = 0;
        if (info.kind == AdInfo::Kind::RevenuePaid) AdController::TrackAdRevenue("Banner", info);
        if (info.kind != AdInfo::Kind::LoadFailed) return;
        Log::Info("-------- Banner ad failed to load with error code: {} --------", info.error);
        // The count is raised before the delay is worked out: the first failure passes 1, the
        // second in a row passes 2, and after a successful load it starts from 1 again.
        After(AdRetryDelay(++bannerRetryAttempt), [this] { topBanner->Load(); });
    });
    topBanner->Load();
}

void AdsManager::ShowBannerTop() {
    if (topBanner) topBanner->Show();
}

void AdsManager::HideBannerTop() {
    if (topBanner) topBanner->Hide();
}

// From here on a failed load is no longer retried and revenue is no longer tracked, but the banner
// itself stays and can still be shown or hidden.
void AdsManager::UnRegisterBannerEvents() {
    if (topBanner) Leave(topBanner->reported);
}

// The banner was created through the SDK, so it is discarded explicitly along with this object.
void AdsManager::OnDestroy() {
    if (topBanner) topBanner->Discard();
}

}  // namespace forecourt
