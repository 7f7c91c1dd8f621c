#include "game/monetization/AdsManager.h"

namespace forecourt {

bool& AdsManager::isTutorialEnd() {
    struct Flag {
        bool value = false;
    };
    return PerRun<Flag>().value;
}

void AdsManager::ShowBannerAd(BannerAdTypes) {}
void AdsManager::HideBannerAd(BannerAdTypes) {}
bool AdsManager::IsInterstitialAdAvailable() { return false; }
void AdsManager::ShowInterStitial(std::string_view) {}
void AdsManager::ShowRewardedAd(std::string_view, const Object&, std::function<void()>) {}
void AdsManager::OpenAdInspector() {}
void AdsManager::CustomEvent(std::string_view) {}
void AdsManager::Vibrate() {}
void AdsManager::ShowRateUs() {}

}  // namespace forecourt
