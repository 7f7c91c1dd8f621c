#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/scene/Single.h"
#include "services/ads/Ad.h"

namespace forecourt {

class InappReviewManager;
class Json;

/// Seconds until the next load, after so many failures in a row.
float AdRetryDelay(int failures);

/// The owner of the mediation SDK, kept across scenes: it keeps every format loaded, and paces the full-screen ones.
class AdController final : public Behaviour, public Single<AdController> {
public:
    enum class AdType {
        STATIC,
        INTERSTITIAL,
        REWARDED,
        REWARDED_INTERSTITIAL,
        NO_AD,
        OPEN_AD,
        OPEN_AD_MAX,
        INTERSTITIAL_LIMITED
    };
    /// `NATIVE` is the medium rectangle.
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE };
    /// `Test` opens the SDK's debugging screen once it is up.
    enum class AdStatus { Test, Live };
    enum class CustomMrecPos { Top, Bottom };

    /// What a video pays. It is not run once its owner is gone.
    struct Reward {
        Ref<const Object> owner;
        std::function<void()> action;
    };

    struct Events {
        /// Before the SDK is asked to start: the moment to set the switches of `AdConstants`.
        Event<> startingUp;
        Event<> maxSdkInitializationAddition, noRewardedVideoMethod, cancelRewardedAdMethod, reviewDialogMethod;
        /// Off as an interstitial or a video opens, on as it closes.
        Event<bool> updateGameSoundMethod;
        Event<const Json&> onFirebaseRemoteConfigSuccess;

        // For the analytics
        Event<BannerAdTypes> bannerLoaded;
        Event<AdType> fullScreenShown;
        Event<std::string_view, const AdInfo&> revenuePaid;
    };
    static Events& GetEvents() { return PerRun<Events>(); }

    AdStatus adStatus = AdStatus::Live;
    bool useBannerAd = true, isSmartBanner = true, isAdaptiveBanner = true;
    bool showBannerOnIntialization = false, shouldHaveBannerBg = false;
    AdPosition bannerPosition = AdPosition::Bottom, NativeBannerPos = AdPosition::TopRight;
    /// Centres the rectangle at `MrecPosition`, and not at `NativeBannerPos`.
    bool customMrecPosition = false, useBannerHeightForMrecOffset = false;
    CustomMrecPos MrecPosition = CustomMrecPos::Top;
    float mrecOffset = 70;
    bool shouldResetIntersititialTimeOnReward = true;
    /// Asks the store for its review dialog.
    Ref<InappReviewManager> iapInstance;

    /// Starts the SDK, and then loads every format. It may be run again.
    void StartAdController();

    // Banners and rectangles
    void ShowBannerAd(BannerAdTypes type, std::string_view placement);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    void LoadBanner() { Load(AdFormat::Banner); }
    void ResetBannerTime();
    void LoadMRec() { ShowMRec("MRec"); }
    void ToggleBannerVisibility(bool show) { Toggle(AdFormat::Banner, show); }
    void ToggleMRecVisibility(bool show) { Toggle(AdFormat::MRec, show); }
    bool IsBannerAdAvailable() const { return IsReadyToLoad(AdFormat::Banner); }
    bool IsMRecBannerAdAvailable() const { return IsReadyToLoad(AdFormat::MRec); }

    // Full-screen ads
    void LoadAd(AdType type);
    void LoadInterstitial() { Load(AdFormat::Interstitial); }
    void LoadRewardedAd() { Load(AdFormat::Rewarded); }
    void reloadAppOpen() { Load(AdFormat::AppOpen); }
    void ShowAd(AdType type, std::string_view adPlacement, Reward reward = {});
    void ShowAppLovinAppOpen(std::string_view placement);
    bool IsInterstitialAdAvailable() const { return IsAvailable(AdFormat::Interstitial); }
    bool IsRewardedAdAvailable() const { return IsAvailable(AdFormat::Rewarded); }
    bool IsAppOpenAdAvailable() const { return IsAvailable(AdFormat::AppOpen); }

    void PromptRateMenu();
    static void TrackAdRevenue(std::string_view adString, const AdInfo& adInfo);

private:
    static constexpr double never = -std::numeric_limits<double>::infinity();

    /// The state of one format.
    struct Slot {
        Ref<Ad> ad;
        bool isBeingLoaded = false;
        /// Of a banner or rectangle: it is loaded, and may be toggled.
        bool isShowing = false;
        int retryAttempt = 0;
        /// When it was set up or last closed, in real seconds.
        double currentTime = never;
    };

    void OnWake() override;

    Slot& SlotOf(AdFormat format) { return slots[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots[static_cast<int>(format)]; }
    bool IsSwitchedOn(AdFormat format) const;
    bool IsReadyToLoad(AdFormat format) const { return IsSwitchedOn(format) && !SlotOf(format).isBeingLoaded; }
    bool IsAvailable(AdFormat format) const;

    void OnSdkInitialized();
    void Initialize(AdFormat format);
    AdOrder OrderFor(AdFormat format) const;
    Vec2 CustomMrecSpot() const;
    void Load(AdFormat format);

    void OnReport(const AdInfo& info);
    void OnLoaded(AdFormat format);
    void OnLoadFailed(const AdInfo& info);
    void OnDisplayFailed(const AdInfo& info);
    void OnHidden(AdFormat format);

    void ShowBanner(std::string_view placement);
    void ShowMRec(std::string_view placement);
    void Toggle(AdFormat format, bool show);
    void ShowInterstitial(std::string_view adPlacement);
    void ShowRewardedAd(Reward reward, std::string_view adPlacement);
    void DecideForReward();

    std::array<Slot, adFormatCount> slots;
    bool isSdkInitialized = false, isIntersitialOpened = false, showMaxOpenAdOnSplashSecondTime = false;
    double interstitialCappingTime = never, appOpenCappingTime = never;
    Reward gaveRewardAction;
    /// Gives up on a video's load that never reports back.
    Job rewardedLoadTimeout;
};

}  // namespace forecourt
