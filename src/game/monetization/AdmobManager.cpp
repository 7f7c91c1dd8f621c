/*
 * Makes three ad views and an interstitial from the unit ids in the service settings, and keeps
 * the `has...` flags in step with what the ads report. The views are made on demand through
 * `Create`, whose handler hides each ad as it loads, so showing one takes a separate call. The
 * interstitial follows its own loop: closing it loads the next.
 */
#include "game/monetization/AdmobManager.h"

#include "engine/system/Log.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/TenjinSdkInitializer.h"
#include "services/ads/AdProviders.h"

namespace forecourt {

using Kind = AdInfo::Kind;

AdmobManager::AdmobManager()
    : bannerView({.unitId = ServiceSettings::Get().ads.mobileBannerUnitId, .width = standardBannerSize.x}),
      mrecView(MrecOrder(AdPosition::TopRight)),
      adaptiveBannerView(AdaptiveBannerOrder()),
      interstitialAd({AdFormat::Interstitial, ServiceSettings::Get().ads.mobileInterstitialUnitId}) {}

// The form is asked for only once the consent state has been updated. A failure in either step is
// logged and ends the sequence.
void AdmobManager::CollectConsent() {
    PerRun<ConsentService>().Update([](const Result<>& updated) {
        if (!updated) return Log::Error("{}", updated.Error());
        PerRun<ConsentService>().ShowFormIfRequired([](const Result<>& dismissed) {
            if (!dismissed) Log::Error("{}", dismissed.Error());
        });
    });
}

void AdmobManager::InitilizedAdmob() {
    // The SDK may answer after this object is gone, so the callback holds a `Ref` and tests it
    // first.
    PerRun<MobileAdsSdk>().Initialize([self = Ref(*this)] {
        if (self) self->RequestAdaptiveBanner();
        Log::Info("Ads Initialized");
    });
}

// The handler keeps references to `view` and `hasAd`, so both must be members that live as long as
// the ad does.
Ad& AdmobManager::Create(MobileAdView& view, bool& hasAd) {
    Ad& ad = view.Create([this, &view, &hasAd](const AdInfo& info) {
        if (&view == &adaptiveBannerView) LogMobileAd("Adaptive banner", info);
        if (info.kind == Kind::LoadFailed || info.kind == Kind::Hidden) hasAd = false;
        if (info.kind != Kind::Loaded) return;
        hasAd = true;
        view.Hide();
    });
    // The attribution service counts the banner and the rectangle, but not the adaptive banner.
    if (&view == &bannerView)
        TenjinSdkInitializer::Count(Attribution::MobileAd::Banner, ad, ServiceSettings::Get().ads.mobileBannerUnitId);
    if (&view == &mrecView)
        TenjinSdkInitializer::Count(Attribution::MobileAd::MRec, ad, ServiceSettings::Get().ads.mobileMrecUnitId);
    return ad;
}

void AdmobManager::DestroyAdaptive() {
    adaptiveBannerView.Destroy();
    hasAdaptiveBanner = false;
}

void AdmobManager::LoadInterstitialAd() {
    const auto follow = [this](const AdInfo& info) {
        if (info.kind == Kind::Loaded && interstitialAd.Get())
            TenjinSdkInitializer::Count(Attribution::MobileAd::InterstitialStatic, *interstitialAd.Get(), info.unitId);
        // A placement of "shop" is sent as "InterAd_shop".
        if (info.kind == Kind::RevenuePaid) AdsManager::CustomEvent("InterAd_" + info.placement);
        if (info.kind == Kind::Hidden) LoadInterstitialAd();
    };
    interstitialAd.Create(follow).Load();
}

void AdmobManager::ShowInterstitialAd(std::string_view placement) {
    if (IsInterReady()) interstitialAd.Get()->Show(placement);
}

}  // namespace forecourt
