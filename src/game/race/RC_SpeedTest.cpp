/*
 * Unlocks two tracks by rewarded video, with the preferences "forest" and "desert" as the lasting
 * state, where 1 means watched. Enabling the panel rebuilds covers and fee from them, and each
 * reward writes its own preference and uncovers its track at once.
 */
#include "game/race/RC_SpeedTest.h"

#include "engine/canvas/Control.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {
namespace {

constexpr std::string_view forestVideo = "Reward_ad_watch_forest", desertVideo = "Reward_ad_watch_desert";

bool IsWatched(std::string_view track) { return Preferences::GetInt(track) == 1; }

}  // namespace

// A true flag shows the video over the track and takes focus from the button beneath; both change
// together, so a covered track cannot be reached by keys or pad.
void RC_SpeedTest::Cover(bool forest, bool desert) {
    SetActive(watchVideoForest, forest);
    SetActive(watchVideoDesert, desert);
    if (forestTrack) forestTrack->takesFocus = !forest;
    if (desertTrack) desertTrack->takesFocus = !desert;
}

void RC_SpeedTest::OnEnable() {
    Cover(!IsWatched("forest"), !IsWatched("desert"));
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
    Preferences::SetInt("forest", 1);
    // The other track's cover is read back from its preference, so this reward leaves it as it
    // was.
    Cover(false, !IsWatched("desert"));
    AdsManager::CustomEvent(forestVideo);
}

void RC_SpeedTest::GiveRewardDesert() {
    SetActive(pricePanel, true);
    Preferences::SetInt("desert", 1);
    Cover(!IsWatched("forest"), false);
    AdsManager::CustomEvent(desertVideo);
}

}  // namespace forecourt
