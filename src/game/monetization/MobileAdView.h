#pragma once

#include <functional>

#include "services/ads/Ad.h"

namespace forecourt {

/// A place for at most one ad of the mobile-ads SDK.
class MobileAdView {
public:
    using Handler = std::function<void(const AdInfo&)>;

    explicit MobileAdView(AdOrder order) : order(std::move(order)) {}
    MobileAdView(const MobileAdView&) = delete;

    /// Makes a new ad in place of the old one. It is hidden and not loaded yet.
    Ad& Create(Handler handler);
    /// Makes and loads one that only logs what happens to it.
    void Request();
    // Without an ad these do nothing.
    void Show() const;
    void Hide() const;
    void Destroy();

    Ad* Get() const { return ad; }

private:
    AdOrder order;
    Ref<Ad> ad;
    Subscription reports;
};

/// Logs a banner's or rectangle's loading and revenue under that name.
void LogMobileAd(std::string_view name, const AdInfo& info);

// What the game orders from the mobile-ads SDK.
AdOrder AdaptiveBannerOrder();
AdOrder MrecOrder(AdPosition position);

}  // namespace forecourt
