/*
 * Connects the attribution service on the first frame and passes ads on to it, each with its kind
 * and unit id. The public subscription methods differ only in the kind they fix; they all end in
 * the private Subscribe, which needs the pointer that TenjinConnect sets. Code without a reference
 * to the initializer goes through the static Count.
 */
#include "game/monetization/TenjinSdkInitializer.h"

#include "engine/system/PerRun.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdController.h"

namespace forecourt {

using MobileAd = Attribution::MobileAd;

// The key and the store type are given before Connect. The last step hands over the ad
// controller's revenuePaid event, so mediated ads need no subscription one by one.
void TenjinSdkInitializer::TenjinConnect() {
    instance = &PerRun<Attribution>();
    instance->Begin(ServiceSettings::Get().ads.TenjinKey);
    instance->SetAppStoreType(Attribution::AppStoreType::googleplay);
    instance->Connect();
    instance->SubscribeMediatedImpressions(AdController::GetEvents().revenuePaid);
}

// An ad that arrives before TenjinConnect is dropped, not kept for later, so ads have to be made
// after the first frame to be counted.
void TenjinSdkInitializer::Subscribe(MobileAd kind, Ad& ad, std::string adUnitId) const {
    if (instance) instance->Subscribe(kind, ad, std::move(adUnitId));
}

// Does nothing when there is no initializer, so ad code can call it in scenes without one.
void TenjinSdkInitializer::Count(MobileAd kind, Ad& ad, std::string adUnitId) {
    if (TenjinSdkInitializer* initializer = Instance()) initializer->Subscribe(kind, ad, std::move(adUnitId));
}

void TenjinSdkInitializer::AdmobAppOpenSubscription(Ad& appOpen, std::string adUnitId) {
    Subscribe(MobileAd::AppOpen, appOpen, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobBannerSubscription(Ad& bannerView, std::string adUnitId) {
    Subscribe(MobileAd::Banner, bannerView, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobAdaptiveBannerViewSubscription(Ad& adaptiveBannerView, std::string adUnitId) {
    Subscribe(MobileAd::AdaptiveBanner, adaptiveBannerView, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobMRecSubscription(Ad& mrecView, std::string adUnitId) {
    Subscribe(MobileAd::MRec, mrecView, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobInterstitialStaticSubscription(Ad& interstitialAd, std::string adUnitId) {
    Subscribe(MobileAd::InterstitialStatic, interstitialAd, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobInterstitialVideoSubscription(Ad& interstitialAd, std::string adUnitId) {
    Subscribe(MobileAd::InterstitialVideo, interstitialAd, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobRewardedSubscription(Ad& rewardedAd, std::string adUnitId) {
    Subscribe(MobileAd::Rewarded, rewardedAd, std::move(adUnitId));
}
void TenjinSdkInitializer::AdmobRewardedInterstitialSubscription(Ad& rewardedInterstitialAd, std::string adUnitId) {
    Subscribe(MobileAd::RewardedInterstitial, rewardedInterstitialAd, std::move(adUnitId));
}

}  // namespace forecourt
