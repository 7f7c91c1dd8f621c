#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "services/attribution/Attribution.h"

namespace forecourt {

class Ad;

/// Starts the attribution service with the account's key, and hands it the mobile ads whose earnings it should count.
class TenjinSdkInitializer final : public Behaviour, public Single<TenjinSdkInitializer> {
public:
    /// Set once started; before that the subscriptions do nothing.
    Attribution* instance = nullptr;

    void TenjinConnect();

    void AdmobAppOpenSubscription(Ad& appOpen, std::string adUnitId);
    void AdmobBannerSubscription(Ad& bannerView, std::string adUnitId);
    void AdmobAdaptiveBannerViewSubscription(Ad& adaptiveBannerView, std::string adUnitId);
    void AdmobMRecSubscription(Ad& mrecView, std::string adUnitId);
    void AdmobInterstitialStaticSubscription(Ad& interstitialAd, std::string adUnitId);
    void AdmobInterstitialVideoSubscription(Ad& interstitialAd, std::string adUnitId);
    void AdmobRewardedSubscription(Ad& rewardedAd, std::string adUnitId);
    void AdmobRewardedInterstitialSubscription(Ad& rewardedInterstitialAd, std::string adUnitId);

    /// The started one's, for whoever makes a mobile ad.
    static void Count(Attribution::MobileAd kind, Ad& ad, std::string adUnitId);

private:
    void OnWake() override { BecomeInstance(); }
    void OnFirstFrame() override { TenjinConnect(); }
    void Subscribe(Attribution::MobileAd kind, Ad& ad, std::string adUnitId) const;
};

}  // namespace forecourt
