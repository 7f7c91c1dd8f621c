/*
 * Shows the offer of a rewarded video for a remembered bed, and once the reward is earned tells
 * that bed, reports the placement and hides itself.
 */
#include "game/monetization/SleepVideoPanel.h"

#include "engine/scene/Scenes.h"
#include "game/core/Bed.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {
namespace {

const char* Placement() { return IsTutorial() ? "tutorial_video_watch_sleep" : "Rewarded_video_watch_sleep"; }

}  // namespace

void SleepVideoPanel::OfferAt(Bed& usedBed) {
    bed = usedBed;
    GetNode().SetActive(true);
}

void SleepVideoPanel::WatchVideoSleep() {
    AdsManager::ShowRewardedAd(Placement(), *this, [this] {
        // A scene without a bed still hears of the video.
        if (Bed* sleeper = bed ? bed.Get() : Scenes::Find<Bed>()) sleeper->AfterSleepVideo();
        // The placement is worked out anew here, after the bed has been told, not carried over
        // from the request.
        Report(Placement());
        NotSleep();
    });
}

void SleepVideoPanel::NotSleep() { GetNode().SetActive(false); }

}  // namespace forecourt
