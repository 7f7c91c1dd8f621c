#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "services/ads/Ad.h"

namespace forecourt {

/// Tells an attribution service where the player came from and what the ads earned: `PerRun<Attribution>()`.
class Attribution {
public:
    enum class AppStoreType { unspecified, googleplay, amazon };
    /// The kinds of mobile ad that it counts, each handed over by whoever makes the ad.
    enum class MobileAd {
        AppOpen,
        Banner,
        AdaptiveBanner,
        MRec,
        InterstitialStatic,
        InterstitialVideo,
        Rewarded,
        RewardedInterstitial
    };

    virtual ~Attribution() = default;

    /// Makes the reporter of the account with this key; nothing is sent before `Connect`.
    virtual void Begin(std::string key) = 0;
    virtual void SetAppStoreType(AppStoreType store) = 0;
    virtual void Connect() = 0;
    /// Counts every paid impression that the mediated ads report here.
    virtual void SubscribeMediatedImpressions(Event<std::string_view, const AdInfo&>& revenuePaid) = 0;
    /// Counts the paid impressions of one mobile ad for as long as the ad lives.
    virtual void Subscribe(MobileAd kind, Ad& ad, std::string adUnitId) = 0;
};

/// Writes what it is told as lines of "attribution.jsonl" in the player's folder. Nothing leaves the machine.
class JournalAttribution final : public Attribution {
public:
    void Begin(std::string key) override;
    void SetAppStoreType(AppStoreType store) override;
    void Connect() override;
    void SubscribeMediatedImpressions(Event<std::string_view, const AdInfo&>& revenuePaid) override;
    void Subscribe(MobileAd kind, Ad& ad, std::string adUnitId) override;

private:
    void Write(std::string_view call, std::string detail = {}) const;
    void Count(std::string_view source, const AdInfo& info) const;

    bool isConnected = false;
    std::vector<Subscription> impressions;
};

}  // namespace forecourt
