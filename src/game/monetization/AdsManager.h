#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Ad;

/// The one way from the game to ads, analytics and vibration. In a scene without one, every call does nothing.
class AdsManager final : public Behaviour, public Single<AdsManager> {
public:
    /// `NATIVE` is the medium rectangle.
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE };

    /// Whether the tutorial is over, for the whole run.
    static bool& isTutorialEnd();

    static void ShowBannerAd(BannerAdTypes type);
    static void HideBannerAd(BannerAdTypes type);
    static void DestroyBannerAd(BannerAdTypes type);
    static bool IsInterstitialAdAvailable();
    static void ShowInterStitial(std::string_view placement);
    /// `reward` runs if the video is watched to its end and `owner` still lives.
    static void ShowRewardedAd(std::string_view placement, const Object& owner, std::function<void()> reward);
    static void ShowRewardedVideo();
    static void ShowAppOpenSplash();
    static void OpenAdInspector();

    static void CustomEvent(std::string_view eventName);
    /// Where the analytics hear of custom events.
    static Event<std::string_view>& EventSent();
    static void Vibrate();
    static void ShowRateUs();
    Ref<Node> rateUS;

    /// For a reward that is paid by hand, and not through `ShowRewardedAd`.
    static Event<>& gaveRewardMethod();
    static void GiveReward() { gaveRewardMethod()(); }
    static void SetDelegateToNull_AtNoReward() { gaveRewardMethod() = {}; }

    enum class Geography { Unknown, GDPR, Other };
    Geography consentFlowUserGeography = Geography::Unknown;
    bool CheckUserISGDPR() const { return consentFlowUserGeography == Geography::GDPR; }

    // A banner of its own at the top, for a scene that wants one. It goes with the scene.
    void InitializeBannerAdsTopCenter();
    void ShowBannerTop();
    void HideBannerTop();
    void UnRegisterBannerEvents();

private:
    void OnWake() override { BecomeInstance(); }
    void OnDestroy() override;

    Ref<Ad> topBanner;
    int bannerRetryAttempt = 0;
};

using BannerAdTypes = AdsManager::BannerAdTypes;

}  // namespace forecourt
