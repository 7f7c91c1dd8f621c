#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// The free-cash store: a ladder of four tiers paid at the 1st, 2nd, 5th and 10th video of a cycle, at least 30 s of
/// game time between two videos, and after the 10th a cool-down of 1 h 30 min on the calendar clock, after which the
/// ladder starts again. Its progress is kept in the preferences "adCounter" and "LastRewardTime".
class VideoAdStore final : public Behaviour {
public:
    struct Tier {
        int videos;
        double cash;
        std::string_view event;
    };
    static constexpr std::array<Tier, 4> tiers{{
        {1, 1000, "Rewarded_ad_watch_1000_Store"},
        {2, 2500, "Rewarded_ad_watch_2500_Store"},
        {5, 7500, "Rewarded_ad_watch_7500_Store"},
        {10, 15000, "Rewarded_ad_watch_150000_Store"},
    }};
    static constexpr int cycleVideos = 10;
    static constexpr float gateSeconds = 30;
    static constexpr std::chrono::seconds coolDown = std::chrono::minutes(90);
    static constexpr std::string_view placement = "video_ad_store";

    /// The tier that the video bringing the cycle to `count` pays, if any.
    static const Tier* TierAt(int count);
    /// The videos still missing to each tier, as its caption counts them: 0 or below once it is reached.
    static std::array<int, 4> VideosMissing(int count);
    /// "2024-05-01T12:34:56.0000000+02:00": the local time and its offset from UTC.
    static std::string RoundTripText(std::chrono::sys_seconds utc, std::chrono::seconds zoneOffset);
    static std::optional<std::chrono::sys_seconds> ReadRoundTrip(std::string_view text);

    /// A video was asked for from here and has not paid yet.
    bool isRewardedVideoClicked = false;
    /// Videos rewarded in this cycle, 0 to 10.
    int adCounter = 0;
    /// Per tier: the mark that it has been paid, and the caption saying how many videos it takes.
    std::array<Ref<Node>, 4> cashClaimButtons;
    std::array<Ref<Label>, 4> tutorialText;
    Ref<Node> timerPanel;
    Ref<Label> timerText;
    /// When the tenth video of the cycle paid.
    std::chrono::sys_seconds allRewardClaimedTime{};
    /// The cool-down is running.
    bool canStartTimer = false;
    /// Shortens the cool-down, for trying it out.
    std::chrono::seconds debugTime{};
    /// The number that the wait message shows, which counts down only once a press has been refused.
    float timeRemaining = gateSeconds;
    bool isTimerAdDelayStart = false;

    void WatchVideo();
    void ResetVideoStore();
    /// Whether 30 s have passed since the last video was asked for. The wait runs on whether the store shows or not.
    bool Ads_Ready() const;
    void Close();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh();
    void TestCoolDown();
    void Reward();

    double gateOpensAt = 0;
};

}  // namespace forecourt
