/*
 * Journals attribution calls as JSON lines. Ad revenue arrives through event subscriptions, and
 * both the mediated and the single-ad ones end in the same counting method.
 */
#include "services/attribution/Attribution.h"

#include "engine/scene/Time.h"
#include "engine/system/Files.h"
#include "engine/system/JsonValue.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

// Indexed by the value of AppStoreType, so the order must match that enum.
constexpr const char* storeNames[] = {"unspecified", "googleplay", "amazon"};
// Indexed by the value of MobileAd; a kind added there needs its name at the same place here.
constexpr const char* mobileAdNames[] = {
    "AppOpen",           "Banner",   "AdaptiveBanner",      "MRec", "InterstitialStatic",
    "InterstitialVideo", "Rewarded", "RewardedInterstitial"};

}  // namespace

void JournalAttribution::Write(std::string_view call, std::string detail) const {
    Json line(Json::Members{{"time", Time::Wall().utc.time_since_epoch().count()}, {"call", call}});
    if (!detail.empty()) line.Set("detail", std::move(detail));
    // Callers get no result, so a failed write shows only as this warning.
    if (const Result<> written = files::AppendLine(files::UserPath("attribution.jsonl"), line.Write()); !written)
        Log::Warning("{}", written.Error());
}

void JournalAttribution::Begin(std::string key) { Write("begin", std::move(key)); }

void JournalAttribution::SetAppStoreType(AppStoreType store) { Write("appStore", storeNames[static_cast<int>(store)]); }

void JournalAttribution::Connect() {
    isConnected = true;
    Write("connect");
}

void JournalAttribution::SubscribeMediatedImpressions(Event<std::string_view, const AdInfo&>& revenuePaid) {
    Write("subscribeMediated");
    impressions.push_back(
        revenuePaid.Subscribe([this](std::string_view, const AdInfo& info) { Count("mediated", info); }));
}

void JournalAttribution::Subscribe(MobileAd kind, Ad& ad, std::string adUnitId) {
    const std::string source = mobileAdNames[static_cast<int>(kind)];
    Write("subscribe", source + " " + adUnitId);
    impressions.push_back(ad.reported.Subscribe([this, source](const AdInfo& info) {
        // The event carries other kinds of report as well; only paid revenue is an impression
        // here.
        if (info.kind == AdInfo::Kind::RevenuePaid) Count(source, info);
    }));
}

void JournalAttribution::Count(std::string_view source, const AdInfo& info) const {
    // Impressions before Connect are dropped, not kept for later. Subscribing earlier is fine, as
    // the flag is read at each impression.
    if (isConnected) Write("impression", fmt::format("{} {} {}", source, info.unitId, info.revenue));
}

}  // namespace forecourt
