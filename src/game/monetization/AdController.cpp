/*
 * Runs five ad formats through one mediation SDK. A slot for each format holds its ad, load and
 * show flags, retry count and last time, while the formats table ties it to a unit id, a switch
 * and its names. OnWake subscribes to the SDK, StartAdController starts it, and OnSdkInitialized
 * creates the ads, whose reports all arrive in OnReport and lead to retries, rewards and fresh
 * loads. The capping times and IsAdWasShowing are shared between formats, so closing one ad can
 * hold back another.
 */
#include "game/monetization/AdController.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "game/core/KellScenes.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdConstants.h"
#include "game/monetization/InappReviewManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "services/ads/AdProviders.h"
#include "services/alerts/NativeAlert.h"

namespace forecourt {
namespace {

using enum AdFormat;
using Kind = AdInfo::Kind;

struct Format {
    std::string AdsIds::* unitId;
    bool AdConstants::* isOn;
    /// In the log.
    const char* name;
    /// In the analytics.
    const char* revenueName;
};

// Indexed by the number of the AdFormat, so the rows must stand in the order of that enum.
constexpr Format formats[adFormatCount] = {
    {&AdsIds::BannerAdUnitId, &AdConstants::showBannerAd, "Banner ad", "Banner"},
    {&AdsIds::MRECBannerAdUnitId, &AdConstants::showNativeBannerAd, "MRec ad", "Native"},
    {&AdsIds::AppOpenAdUnitId_MAX, &AdConstants::showApplovinAppOpen, "App Open ad", "App_Open"},
    {&AdsIds::InterstitialAdUnitId, &AdConstants::showInterstitialAd, "Interstitial", "Interstitial"},
    {&AdsIds::RewardedAdUnitId, &AdConstants::showRewardedAd, "Rewarded ad", "Rewarded"},
};

constexpr float rewardedLoadPatience = 60;

const Format& Of(AdFormat format) { return formats[static_cast<int>(format)]; }
const std::string& UnitOf(AdFormat format) { return ServiceSettings::Get().ads.*Of(format).unitId; }
MediationSdk& Sdk() { return PerRun<MediationSdk>(); }

void Note(std::string_view line) { Log::Info("-------- {} --------", line); }
void Note(AdFormat format, std::string_view what) { Note(fmt::format("{} {}", Of(format).name, what)); }
void NoteAppOpen(std::string_view line) { Log::Info("=============> {} <===============", line); }

// With a delay of 30, an ad closed at 100 holds others back until 130, when they are free again.
bool IsCapped(double lastClosed) { return lastClosed + NorvRemoteConfig::Get().adDelayTime_sdk > Time::RealNow(); }

void UpdateGameSound(bool isOn) {
    Note(isOn ? "Game Sound => ON" : "Game Sound => OFF");
    AdController::GetEvents().updateGameSoundMethod(isOn);
}

void NoAdAvailable() {
    Note("No Rewarded Ad Available");
    NativeAlert::Show("ad_try_later", "ad_not_available");
    AdController::GetEvents().noRewardedVideoMethod();
}

}  // namespace

// Doubles with each failure in a row and then levels off: 1 gives 2, 3 gives 8, 6 or more give 64.
// The limit also keeps the shift from overflowing.
float AdRetryDelay(int failures) {
    constexpr int mostDoublings = 6;
    return static_cast<float>(1 << std::min(failures, mostDoublings));
}

// Starting up

void AdController::OnWake() {
    Log::Info("ID: {}", Host::Current().Device().id);
    Log::SetFilter(Log::Level::Warning);
    Sdk().SetPrivacy(/*hasUserConsent=*/true, /*doNotSell=*/false);
    AdConstants::CountGameSession();
    // Leaves before the listeners below are added, so only the controller that stays hears the SDK
    // and the pauses.
    if (!BecomeInstance()) return GetNode().Destroy();
    Scenes::Keep(GetNode());
    iapInstance = GetNode().Get<InappReviewManager>();
    if (!iapInstance) iapInstance = &GetNode().Add<InappReviewManager>();
    Listen(Sdk().initialized, &AdController::OnSdkInitialized);
    Listen(Input::PauseChanged(), [this](bool isPaused) {
        // Coming back to the game asks for an app-open ad; IsAdWasShowing makes that request pass
        // when another ad came before it.
        if (isPaused) return;
        NoteAppOpen("Calling App Open Ads");
        ShowAppLovinAppOpen("AppOpenOnResume");
    });
}

void AdController::StartAdController() {
    Sdk().SetExtraParameter("disable_all_logs", Log::Filter() == Log::Level::Info ? "false" : "true");
    // Read before the next line writes 1, so the flag is false on the first launch and true on
    // later ones.
    showMaxOpenAdOnSplashSecondTime = Preferences::GetInt("AppOpenSplash") != 0;
    Preferences::SetInt("AppOpenSplash", 1);
    GetEvents().startingUp();
    Sdk().Initialize();
}

void AdController::OnSdkInitialized() {
    // Set before the loop, as IsSwitchedOn refuses all formats until it is true.
    isSdkInitialized = true;
    Log::Info("The mediation SDK is initialized");
    // On later launches the app-open ad goes ahead of the other full-screen ads, because OnLoaded
    // may show it while the entry scene is still up.
    const auto order = showMaxOpenAdOnSplashSecondTime ? std::array{Banner, MRec, AppOpen, Interstitial, Rewarded}
                                                       : std::array{Banner, MRec, Interstitial, Rewarded, AppOpen};
    for (const AdFormat format : order) Initialize(format);
    GetEvents().maxSdkInitializationAddition();
    if (adStatus == AdStatus::Test) Sdk().ShowDebugger();
    Sdk().SetExtraParameter("pisw", "true");
}

bool AdController::IsSwitchedOn(AdFormat format) const {
    return isSdkInitialized && !UnitOf(format).empty() && AdConstants::Get().*Of(format).isOn;
}

void AdController::Initialize(AdFormat format) {
    const bool isDue = format == Banner    ? useBannerAd && IsSwitchedOn(Banner)
                       : format == MRec    ? !UnitOf(MRec).empty()
                       : format == AppOpen ? IsReadyToLoad(AppOpen) && NorvRemoteConfig::Get().Use_AppOpen_Ad
                                           : IsReadyToLoad(format);
    if (!isDue) return;
    Note(fmt::format("Initializing {}", Of(format).name));
    Slot& slot = SlotOf(format);
    slot.currentTime = Time::RealNow();
    // Created and listened to once; a repeated call reuses the ad, so no report is handled twice.
    if (!slot.ad) {
        slot.ad = Sdk().Create(OrderFor(format));
        Listen(slot.ad->reported, &AdController::OnReport);
    }
    // Full-screen ads load now to be ready when asked for. A banner loads now only if it is to
    // show at the start, and a rectangle is merely created.
    if (IsFullScreen(format) || (format == Banner && showBannerOnIntialization)) Load(format);
}

AdOrder AdController::OrderFor(AdFormat format) const {
    AdOrder order{format, UnitOf(format), format == MRec ? NativeBannerPos : bannerPosition};
    if (format == MRec && customMrecPosition) order.spot = CustomMrecSpot();
    if (format != Banner) return order;
    if (!isSmartBanner) order.width = standardBannerSize.x;
    order.isAdaptive = isAdaptiveBanner;
    order.hasBackground = shouldHaveBannerBg;
    return order;
}

// Gives the rectangle's corner in the SDK's density-scaled units. If mrecSize is 300 by 250, a
// 1080 by 2400 screen of density 3 leaves room of 60 by 550. A banner 60 high, also the height
// assumed until one is known, makes clear 78, so the corner is (30, 78) at the top and (30, 472)
// otherwise.
Vec2 AdController::CustomMrecSpot() const {
    constexpr float assumedBannerHeight = 60, bannerHeightsClear = 1.3f;
    const Ad* banner = SlotOf(Banner).ad;
    const float bannerHeight = banner && banner->Height() > 0 ? banner->Height() : assumedBannerHeight;
    const float clear = useBannerHeightForMrecOffset ? bannerHeightsClear * bannerHeight : mrecOffset;
    const Vec2 room = Vec2(PerRun<Screen>().size) / Sdk().ScreenDensity() - mrecSize;
    return {room.x / 2, MrecPosition == CustomMrecPos::Top ? clear : room.y - clear};
}

// Loading

void AdController::LoadAd(AdType type) {
    // Relies on the order of AdType: values up to INTERSTITIAL load an interstitial, those after
    // it up to REWARDED_INTERSTITIAL a rewarded video, and later ones nothing.
    if (type <= AdType::REWARDED_INTERSTITIAL) type <= AdType::INTERSTITIAL ? LoadInterstitial() : LoadRewardedAd();
}

void AdController::Load(AdFormat format) {
    Slot& slot = SlotOf(format);
    // No interstitial is loaded while one is open, so isIntersitialOpened must be cleared before
    // Load is called again.
    if (!slot.ad || (format == Interstitial && isIntersitialOpened)) return;
    if ((format == Interstitial || format == Rewarded) && !IsReadyToLoad(format)) return;
    if (format == Banner) Note("Loading Banner ad");
    if (format != AppOpen) slot.isBeingLoaded = true;
    // Without this, a load that is never answered would leave the slot marked as loading. OnLoaded
    // and OnLoadFailed stop the timer.
    if (format == Rewarded) rewardedLoadTimeout = After(rewardedLoadPatience, [&slot] { slot.isBeingLoaded = false; });
    slot.ad->Load();
}

void AdController::OnReport(const AdInfo& info) {
    AdConstants& flags = AdConstants::Get();
    switch (info.kind) {
        case Kind::Loaded: return OnLoaded(info.format);
        case Kind::LoadFailed: return OnLoadFailed(info);
        case Kind::DisplayFailed: return OnDisplayFailed(info);
        case Kind::Hidden: return OnHidden(info.format);
        case Kind::Clicked: return Note(info.format, "clicked");
        case Kind::Displayed:
            if (info.format == Rewarded) flags.IsAdWasShowing = true;
            return Note(info.format, "displayed");
        // Only noted here; the reward itself is given by DecideForReward once the video has
        // closed.
        case Kind::RewardReceived: flags.sawRewarded = true; return Note(info.format, "received reward");
        case Kind::RevenuePaid:
            info.format == AppOpen ? NoteAppOpen("App Open Ads Renevue Paid") : Note(info.format, "revenue paid");
            if (info.format == Interstitial || info.format == Rewarded) flags.IsAdWasShowing = true;
            return TrackAdRevenue(Of(info.format).revenueName, info);
    }
}

void AdController::OnLoaded(AdFormat format) {
    format == AppOpen ? NoteAppOpen("Loaded App Open Ads") : Note(format, "loaded");
    Slot& slot = SlotOf(format);
    slot.isBeingLoaded = false;
    // Banners and rectangles count as showing once loaded, while full-screen ads wait for a
    // request.
    slot.isShowing = !IsFullScreen(format);
    slot.retryAttempt = 0;
    if (slot.isShowing) GetEvents().bannerLoaded(format == Banner ? BannerAdTypes::BANNER : BannerAdTypes::NATIVE);
    if (format == Rewarded) rewardedLoadTimeout.Stop();
    // The exchange makes this happen once, so later loads do not show the banner from here again.
    if (format == Banner && std::exchange(showBannerOnIntialization, false))
        ShowBannerAd(BannerAdTypes::BANNER, "BannerOnStart");
    // The scene is tested first, so a load that finishes elsewhere does not use up the flag.
    if (format == AppOpen && Scenes::Root().name == SceneName(KellScenes::GameEntry) &&
        std::exchange(showMaxOpenAdOnSplashSecondTime, false))
        ShowAppLovinAppOpen("AppOpenFirstTime");
}

// Failures in a row raise retryAttempt, so the first retry waits 2, the second 4, until OnLoaded
// sets the count back to 0.
void AdController::OnLoadFailed(const AdInfo& info) {
    const AdFormat format = info.format;
    format == AppOpen ? NoteAppOpen("Load Failed App Open Ads")
                      : Note(format, "failed to load with error code: " + info.error);
    Slot& slot = SlotOf(format);
    slot.isBeingLoaded = slot.isShowing = false;
    if (format == Rewarded) rewardedLoadTimeout.Stop();
    if (format == Banner) showBannerOnIntialization = false;
    // A rectangle is loaded when it is next asked for.
    if (format != MRec) After(AdRetryDelay(++slot.retryAttempt), [this, format] { Load(format); });
}

void AdController::TrackAdRevenue(std::string_view adString, const AdInfo& adInfo) {
    GetEvents().revenuePaid(adString, adInfo);
}

// Banners and rectangles

void AdController::ShowBannerAd(BannerAdTypes type, std::string_view placement) {
    if (!useBannerAd || type == BannerAdTypes::IDLE_NATIVE) return;
    type == BannerAdTypes::NATIVE ? ShowMRec(placement) : ShowBanner(placement);
}

void AdController::ShowBanner(std::string_view placement) {
    Note("Showing Banner ad");
    Slot& slot = SlotOf(Banner);
    slot.isBeingLoaded = true;
    if (slot.ad) slot.ad->Show(placement);
}

void AdController::ShowMRec(std::string_view placement) {
    Slot& slot = SlotOf(MRec);
    if (!slot.ad) return;
    // Makes Toggle pass over the rectangle until the next loaded report.
    slot.isShowing = false;
    slot.isBeingLoaded = true;
    Log::Warning("$$Tag: Showing MRec ");
    slot.ad->Show(placement);
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::IDLE_NATIVE) return;
    if (type != BannerAdTypes::NATIVE) Note("Hiding Banner ad");
    Slot& slot = SlotOf(type == BannerAdTypes::NATIVE ? MRec : Banner);
    slot.isShowing = false;
    if (slot.ad) slot.ad->Hide();
}

void AdController::ResetBannerTime() { SlotOf(Banner).currentTime = Time::RealNow(); }

void AdController::Toggle(AdFormat format, bool show) {
    // Leaves isShowing as it is, so an ad hidden here can be brought back by a later call. After
    // HideBannerAd the flag is down and Toggle does nothing.
    if (const Slot& slot = SlotOf(format); useBannerAd && slot.isShowing) show ? slot.ad->Show() : slot.ad->Hide();
}

void AdController::PromptRateMenu() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    HideBannerAd(BannerAdTypes::NATIVE);
    GetEvents().reviewDialogMethod();
}

// Full-screen ads

bool AdController::IsAvailable(AdFormat format) const {
    const Slot& slot = SlotOf(format);
    const int gap = format == Rewarded ? AdConstants::AdDelayReward : AdConstants::Get().adDelay;
    // currentTime is set at Initialize and again on closing: with a gap of 2, a video closed at 50
    // can be followed from 52.
    return IsSwitchedOn(format) && slot.ad && slot.ad->IsReady() && Time::RealNow() >= slot.currentTime + gap;
}

void AdController::ShowAd(AdType type, std::string_view adPlacement, Reward reward) {
    if (type > AdType::REWARDED_INTERSTITIAL) return;
    if (type <= AdType::INTERSTITIAL) return ShowInterstitial(adPlacement);
    // The video still plays; DecideForReward later passes over the empty action.
    if (!reward.action) Log::Warning("Your Reward Action is null User will not Get any Reward");
    ShowRewardedAd(std::move(reward), adPlacement);
}

void AdController::ShowInterstitial(std::string_view adPlacement) {
    if (IsCapped(interstitialCappingTime)) return Log::Info("--------Not Showing Inter Due To Time Capping.--------");
    if (!IsInterstitialAdAvailable()) {
        Note("Interstitial Ad is not ready yet");
        return LoadInterstitial();
    }
    GetEvents().fullScreenShown(AdType::INTERSTITIAL);
    UpdateGameSound(false);
    // Raised before Show and lowered by OnHidden or OnDisplayFailed; left up, it would block all
    // further interstitial loads.
    isIntersitialOpened = true;
    SlotOf(Interstitial).ad->Show(adPlacement);
}

void AdController::ShowRewardedAd(Reward reward, std::string_view adPlacement) {
    gaveRewardAction = std::move(reward);
    // Cleared for each request, so a reward earned by an earlier video cannot count for one that
    // is closed early.
    AdConstants::Get().sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Note("Rewarded Ad is not ready yet");
        NoAdAvailable();
        return LoadRewardedAd();
    }
    GetEvents().fullScreenShown(AdType::REWARDED);
    UpdateGameSound(false);
    SlotOf(Rewarded).ad->Show(adPlacement);
}

void AdController::ShowAppLovinAppOpen(std::string_view placement) {
    bool& wasAdShowing = AdConstants::Get().IsAdWasShowing;
    // The exchange uses the flag up: one request after another ad is skipped, and the next is
    // judged as usual.
    if (!NorvRemoteConfig::Get().Use_AppOpen_Ad || std::exchange(wasAdShowing, false)) return;
    if (IsCapped(appOpenCappingTime)) return Log::Info("----- Not Showing App Open Ad due to Time Capping. ------");
    Ad* ad = SlotOf(AppOpen).ad;
    if (!ad || !ad->IsReady()) {
        Log::Info("Load App Open Ad");
        return reloadAppOpen();
    }
    GetEvents().fullScreenShown(AdType::OPEN_AD_MAX);
    wasAdShowing = true;
    ad->Show(placement);
}

void AdController::OnDisplayFailed(const AdInfo& info) {
    if (info.format == AppOpen) {
        // Nothing came up, so the flag must not cost the next app-open request its turn.
        AdConstants::Get().IsAdWasShowing = false;
        return NoteAppOpen("Display Failed App Open Ads");
    }
    Note(info.format, "failed to display with error code: " + info.error);
    UpdateGameSound(true);
    if (info.format == Interstitial) isIntersitialOpened = false;
    if (info.format == Rewarded) NoAdAvailable();
    Load(info.format);
}

void AdController::OnHidden(AdFormat format) {
    if (format == AppOpen && !IsReadyToLoad(AppOpen)) return;
    // A close that gets this far restarts the interstitial cap whatever the format, whereas a
    // rewarded video leaves the app-open cap alone.
    SlotOf(format).currentTime = interstitialCappingTime = Time::RealNow();
    if (format != Rewarded) appOpenCappingTime = Time::RealNow();
    if (format == AppOpen) {
        NoteAppOpen("Closed App Open Ads");
        SlotOf(AppOpen).isBeingLoaded = true;
    } else {
        Note(format, "dismissed");
        AdConstants::Get().IsAdWasShowing = true;
        UpdateGameSound(true);
    }
    if (format == Interstitial) isIntersitialOpened = false;
    if (format == Rewarded) DecideForReward();
    Load(format);
}

void AdController::DecideForReward() {
    if (!AdConstants::Get().sawRewarded) {
        Note("Reward Skipped");
        return GetEvents().cancelRewardedAdMethod();
    }
    // Starts the interstitial's own gap afresh as well, counted from the end of the video.
    if (shouldResetIntersititialTimeOnReward) SlotOf(Interstitial).currentTime = Time::RealNow();
    Note("Gave Reward");
    // Taken out first, as it may ask for the next video itself.
    const Reward reward = std::exchange(gaveRewardAction, {});
    // The owner may have been destroyed while the video played, and its action could then touch a
    // dead object. A reward without an owner is not run either.
    if (reward.action && reward.owner && !reward.owner->IsDestroyed()) reward.action();
}

}  // namespace forecourt
