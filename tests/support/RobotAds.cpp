/*
 * Gets ads and the rating pop-up out of the robot's way after a frame, and holds presses back
 * while a break is counted down.
 */
#include "engine/input/Input.h"
#include "game/monetization/InGameAd.h"
#include "support/Robot.h"

namespace forecourt {

void Robot::DismissAds() {
    if (!dismissesAds || !Input::IsGameplaySilenced()) return;
    // Press plays frames, and each of them calls this method again; the cleared flag stops that
    // recursion, and keeps SitOutCountdown from waiting meanwhile.
    dismissesAds = false;
    // A player who came for something else says not now to the rating.
    if (dismissesRating && Shows("rate us") && CanPress("not now")) Press("not now");
    if (Shows("ad break") && !Shows("full-screen ad")) Press("end break");
    if (Shows("full-screen ad")) Press("close ad");
    dismissesAds = true;
}

void Robot::SitOutCountdown() {
    const auto isCounting = [] {
        const InGameAd* ads = InGameAd::Instance();
        return ads && ads->adCounter->IsActive() && Time::Scale() > 0 && !Time::IsPaused();
    };
    while (dismissesAds && isCounting()) Frame();
}

void Robot::WatchVideo() {
    WaitUntil("a video", [&] { return Shows("video ad"); }, 1);
    WaitUntil("the video's end", [&] { return !Shows("video ad"); });
}

}  // namespace forecourt
