/*
 * Keeps one ad made from a stored order, replacing it on each `Create` and passing its reports to
 * the handler given there. An ad must be requested before `Show` or `Hide` has any effect.
 */
#include "game/monetization/MobileAdView.h"

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/core/ServiceSettings.h"
#include "services/ads/AdProviders.h"

namespace forecourt {

Ad& MobileAdView::Create(Handler handler) {
    // The old ad is discarded first, so the view does not hold on to two at once.
    Destroy();
    ad = PerRun<MobileAdsSdk>().Create(order);
    reports = ad->reported.Subscribe(std::move(handler));
    return *ad;
}

void MobileAdView::Request() {
    // An empty unit id means nothing is ordered, and an ad already held stays in place.
    if (order.unitId.empty()) return;
    // The handler is subscribed inside `Create`, before `Load` starts, so the outcome of loading
    // is not missed.
    Create([](const AdInfo& info) { LogMobileAd(info.format == AdFormat::MRec ? "MREC" : "Banner", info); }).Load();
}

void MobileAdView::Show() const {
    if (ad) ad->Show();
}

void MobileAdView::Hide() const {
    if (ad) ad->Hide();
}

void MobileAdView::Destroy() {
    if (ad) ad->Discard();
    ad = nullptr;
}

void LogMobileAd(std::string_view name, const AdInfo& info) {
    constexpr double microsPerDollar = 1e6;
    using enum AdInfo::Kind;
    if (info.kind == Loaded) Log::Info("{} loaded.", name);
    if (info.kind == LoadFailed) Log::Error("{} failed to load: {}", name, info.error);
    if (info.kind == Displayed) Log::Info("{} opened full screen content.", name);
    if (info.kind == Hidden) Log::Info("{} closed full screen content.", name);
    if (info.kind == RevenuePaid) Log::Info("{} paid: {} USD", name, std::llround(info.revenue * microsPerDollar));
}

AdOrder AdaptiveBannerOrder() {
    return {.format = AdFormat::Banner, .unitId = ServiceSettings::Get().ads.mobileBannerUnitId, .isAdaptive = true};
}

AdOrder MrecOrder(AdPosition position) {
    return {AdFormat::MRec, ServiceSettings::Get().ads.mobileMrecUnitId, position};
}

}  // namespace forecourt
