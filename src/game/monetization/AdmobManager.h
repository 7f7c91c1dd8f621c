#pragma once

#include "engine/scene/Single.h"
#include "game/monetization/MobileAdView.h"

namespace forecourt {

/// All that the mobile-ads SDK offers, for a scene to bind: the consent form, three views and an interstitial.
class AdmobManager final : public Behaviour, public Single<AdmobManager> {
public:
    AdmobManager();

    /// Whether that view holds a loaded ad.
    bool hasBanner = false, hasMrec = false, hasAdaptiveBanner = false;

    static void CollectConsent();
    void InitilizedAdmob();

    // A view that is asked to show before it exists is made, and shows the next time.
    void CreateBannerView() { Create(bannerView, hasBanner); }
    void LoadAd() { (bannerView.Get() ? *bannerView.Get() : Create(bannerView, hasBanner)).Load(); }
    void ShowBanner() { bannerView.Get() ? bannerView.Show() : LoadAd(); }
    void HideBanner() { bannerView.Hide(); }
    void DestroyBannerView() { bannerView.Destroy(); }

    void CreateMrecView() { Create(mrecView, hasMrec); }
    void LoadAdMrec() { (mrecView.Get() ? *mrecView.Get() : Create(mrecView, hasMrec)).Load(); }
    void ShowMrec() { mrecView.Get() ? mrecView.Show() : LoadAdMrec(); }
    void HideMrec() { mrecView.Hide(); }
    void DestroyMrecView() { mrecView.Destroy(); }

    void RequestAdaptiveBanner() { Create(adaptiveBannerView, hasAdaptiveBanner).Load(); }
    void ShowAdaptive() { adaptiveBannerView.Get() ? adaptiveBannerView.Show() : RequestAdaptiveBanner(); }
    void HideAdaptive() { adaptiveBannerView.Hide(); }
    void DestroyAdaptive();

    void Initialize_Banner() { LoadAd(); }
    void Initialize_Mrec() { LoadAdMrec(); }
    void Initialize_Adaptive_Banner() { RequestAdaptiveBanner(); }
    void Initialize_Inter() { LoadInterstitialAd(); }

    void LoadInterstitialAd();
    bool IsInterReady() const { return interstitialAd.Get() && interstitialAd.Get()->IsReady(); }
    void ShowInterstitialAd(std::string_view placement);

private:
    void OnWake() override { BecomeInstance(); }
    Ad& Create(MobileAdView& view, bool& hasAd);

    MobileAdView bannerView, mrecView, adaptiveBannerView, interstitialAd;
};

}  // namespace forecourt
