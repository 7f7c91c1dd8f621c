#pragma once

#include <string>
#include <string_view>

#include "engine/system/PerRun.h"

namespace forecourt {

/// The run's ad switches and gaps, and the ad-related preferences.
struct AdConstants {
    static AdConstants& Get() { return PerRun<AdConstants>(); }

    // The device's ad profile may change these.
    bool isLowEndDevice = false, limitAds = false;
    bool showBannerAd = true, showAdaptiveBannerAd = true, showNativeBannerAd = true, showStaticAd = true,
         showInterstitialAd = true, showRewardedAd = true, showRewardedInterstitialAd = true,
         showApplovinAppOpen = true, showAdmobAppOpen = true;
    /// Seconds from one interstitial to the next.
    int adDelay = 1;

    /// Seconds from one rewarded video to the next.
    static constexpr int AdDelayReward = 2;
    /// The video on the screen has reached its reward.
    bool sawRewarded = false;
    /// Skips the next app-open ad, so that none follows another ad or a prompt of the system.
    bool IsAdWasShowing = false;
    /// Every how many launches `CanShowFirstAppOpen` holds; 0 for only before the first, -1 for always.
    int firstAppOpenSession = 2;

    static void CountGameSession();
    static int getGameSession();
    static bool CanShowFirstAppOpen();
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }
    static bool checkPackageAppIsPresent(std::string_view package);
    static std::string Colorize(std::string_view text, std::string_view color, bool bold);
};

}  // namespace forecourt
