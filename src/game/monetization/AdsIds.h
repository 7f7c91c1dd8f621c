#pragma once

#include <string>

namespace forecourt {

/// The ad units and keys of the game's accounts. A format without a unit is switched off.
struct AdsIds {
    // The mediation SDK's
    std::string SDKKey, BannerAdUnitId, MRECBannerAdUnitId, AppOpenAdUnitId_MAX, InterstitialAdUnitId, RewardedAdUnitId;
    // The mobile-ads SDK's
    std::string mobileBannerUnitId, mobileMrecUnitId, mobileInterstitialUnitId;
    /// The attribution SDK's.
    std::string TenjinKey;

    void Fields(auto& field) {
        field("mediationKey", SDKKey);
        field("banner", BannerAdUnitId);
        field("rectangle", MRECBannerAdUnitId);
        field("appOpen", AppOpenAdUnitId_MAX);
        field("interstitial", InterstitialAdUnitId);
        field("rewarded", RewardedAdUnitId);
        field("mobileBanner", mobileBannerUnitId);
        field("mobileRectangle", mobileMrecUnitId);
        field("mobileInterstitial", mobileInterstitialUnitId);
        field("attributionKey", TenjinKey);
    }
};

}  // namespace forecourt
