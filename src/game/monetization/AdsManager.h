#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// The one way from the game to ads, analytics and vibration. In a scene without one, every call does nothing.
class AdsManager final : public Behaviour, public Single<AdsManager> {
public:
    /// `NATIVE` is the medium rectangle.
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE };

    /// Whether the tutorial is over, for the whole run.
    static bool& isTutorialEnd();

    static void ShowBannerAd(BannerAdTypes type);
    static void HideBannerAd(BannerAdTypes type);
    static bool IsInterstitialAdAvailable();
    static void ShowInterStitial(std::string_view placement);
    /// `reward` runs if the video is watched to its end and `owner` still lives.
    static void ShowRewardedAd(std::string_view placement, const Object& owner, std::function<void()> reward);
    static void OpenAdInspector();

    static void CustomEvent(std::string_view eventName);
    static void Vibrate();
    static void ShowRateUs();

private:
    void OnWake() override { BecomeInstance(); }
};

using BannerAdTypes = AdsManager::BannerAdTypes;

}  // namespace forecourt
