#include "game/race/RC_SpeedTest.h"

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {
namespace {

constexpr std::string_view forestVideo = "Reward_ad_watch_forest", desertVideo = "Reward_ad_watch_desert";

bool IsWatched(std::string_view track) { return Preferences::GetInt(track) == 1; }

}  // namespace

void RC_SpeedTest::OnEnable() {
    SetActive(watchVideoForest, !IsWatched("forest"));
    SetActive(watchVideoDesert, !IsWatched("desert"));
    SetActive(pricePanel, IsWatched("forest") || IsWatched("desert"));
    AdsManager::SetDelegateToNull_AtNoReward();
}

void RC_SpeedTest::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

void RC_SpeedTest::WatchVideo_Forest() {
    AdsManager::ShowRewardedAd(forestVideo, *this, [this] { GiveRewardForest(); });
}

void RC_SpeedTest::WatchVideo_Desert() {
    AdsManager::ShowRewardedAd(desertVideo, *this, [this] { GiveRewardDesert(); });
}

void RC_SpeedTest::GiveRewardForest() {
    SetActive(pricePanel, true);
    SetActive(watchVideoForest, false);
    Preferences::SetInt("forest", 1);
    AdsManager::CustomEvent(forestVideo);
}

void RC_SpeedTest::GiveRewardDesert() {
    SetActive(pricePanel, true);
    SetActive(watchVideoDesert, false);
    Preferences::SetInt("desert", 1);
    AdsManager::CustomEvent(desertVideo);
}

}  // namespace forecourt
