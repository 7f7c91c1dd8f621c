#pragma once

#include "engine/scene/Single.h"
#include "game/monetization/MobileAdView.h"

namespace forecourt {

/// The bottom banner and the rectangle outside the routed country: made once, then only shown and hidden.
class MyAdmobManager final : public Behaviour, public Single<MyAdmobManager> {
public:
    void InitializeAdMob();

    void RequestBanner() { bannerView.Request(); }
    void ShowBanner() { bannerView.Show(); }
    void HideBanner() { bannerView.Hide(); }
    void DestroyBanner() { bannerView.Destroy(); }

    void RequestMRECAd() { mrecBannerView.Request(); }
    void ShowMREC() { mrecBannerView.Show(); }
    void HideMREC() { mrecBannerView.Hide(); }
    void DestroyMREC() { mrecBannerView.Destroy(); }

private:
    void OnWake() override { BecomeInstance(); }

    MobileAdView bannerView{AdaptiveBannerOrder()}, mrecBannerView{MrecOrder(AdPosition::TopRight)};
};

/// A banner by itself.
class BannerAdController final : public Behaviour {
public:
    void RequestBanner() { bannerView.Request(); }
    void ShowBanner() { bannerView.Show(); }
    void HideBanner() { bannerView.Hide(); }
    void DestroyBanner() { bannerView.Destroy(); }

private:
    MobileAdView bannerView{AdaptiveBannerOrder()};
};

/// A rectangle by itself, at the bottom.
class MRECAdController final : public Behaviour {
public:
    void RequestMRECAd() { mrecBannerView.Request(); }
    void ShowMREC() { mrecBannerView.Show(); }
    void HideMREC() { mrecBannerView.Hide(); }
    void DestroyMREC() { mrecBannerView.Destroy(); }

private:
    MobileAdView mrecBannerView{MrecOrder(AdPosition::Bottom)};
};

}  // namespace forecourt
