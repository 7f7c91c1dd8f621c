/*
 * Runs a ladder of rewarded videos: each one watched raises a stored counter, some counts pay
 * cash, and the last starts a cool-down after which the ladder begins again. WatchVideo checks the
 * cool-down and a short gate between videos, then Reward counts, pays and saves. At the end of the
 * ladder Reward stores the claim time and TestCoolDown turns on the timer, which OnUpdate shows
 * until ResetVideoStore clears everything. Counter and claim time are kept in Preferences, so both
 * progress and cool-down carry on after a restart.
 */
#include "game/monetization/VideoAdStore.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

using namespace std::chrono;

constexpr std::string_view counterKey = "adCounter", claimTimeKey = "LastRewardTime";
constexpr float waitNoticeSeconds = 2;

}  // namespace

// Matches the exact count, so a tier pays once, on the video that reaches it; counts between tiers
// give null.
const VideoAdStore::Tier* VideoAdStore::TierAt(int count) {
    for (const Tier& tier : tiers)
        if (tier.videos == count) return &tier;
    return nullptr;
}

// The first entry is fixed at 1 for the singular text. The others fall to zero or below once their
// tier is reached.
std::array<int, 4> VideoAdStore::VideosMissing(int count) {
    return {1, tiers[1].videos - count, tiers[2].videos - count, tiers[3].videos - count};
}

// Writes local time followed by its offset: 10:00 UTC in a zone two hours ahead ends in
// T12:00:00.0000000+02:00. The sign is written apart from the absolute offset, so -19800 seconds
// give -05:30.
std::string VideoAdStore::RoundTripText(sys_seconds utc, seconds zoneOffset) {
    const local_seconds local(utc.time_since_epoch() + zoneOffset);
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    const auto offset = abs(zoneOffset);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.0000000{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), zoneOffset < 0s ? '-' : '+',
                       duration_cast<hours>(offset).count(), duration_cast<minutes>(offset).count() % 60);
}

std::optional<sys_seconds> VideoAdStore::ReadRoundTrip(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fraction = 0, offsetHours = 0, offsetMinutes = 0, read = 0;
    char sign = 0;
    const std::string copy(text);
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7d%c%2d:%2d%n", &y, &mo, &d, &h, &mi, &s,
                                   &fraction, &sign, &offsetHours, &offsetMinutes, &read);
    // %n is not counted among the ten fields; it tells how far the scan came, so text left over at
    // the end is refused.
    if (fields != 10 || read != std::ssize(copy) || (sign != '+' && sign != '-')) return std::nullopt;
    const year_month_day date{year(y), month(mo), day(d)};
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    const seconds offset = (sign == '-' ? -1 : 1) * (hours(offsetHours) + minutes(offsetMinutes));
    // Taking the offset off leads back to UTC: 12:00 at +02:00 is 10:00. The fraction is read but
    // dropped.
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s) - offset;
}

void VideoAdStore::OnEnable() {
    adCounter = Preferences::GetInt(counterKey);
    Refresh();
    TestCoolDown();
}

// Only ever switches marks on, for the tiers reached; switching them off is left to
// ResetVideoStore.
void VideoAdStore::Refresh() {
    for (int tier = 0; tier < std::ssize(tiers); ++tier)
        if (adCounter > tiers[tier].videos - 1 && cashClaimButtons[tier]) cashClaimButtons[tier]->SetActive(true);
    const std::array<int, 4> missing = VideosMissing(adCounter);
    Log::Info("adCounterTexts1_{}", missing[1]);
    Log::Info("adCounterTexts2_{}", missing[2]);
    for (int tier = 0; tier < std::ssize(tiers); ++tier)
        if (tutorialText[tier])
            tutorialText[tier]->SetPlainText(
                Localization::Get(tier == 0 ? "ui_watch_ad" : "ui_watch_ads", missing[tier]));
}

void VideoAdStore::TestCoolDown() {
    if (Preferences::GetInt(counterKey) < cycleVideos) {
        canStartTimer = false;
        return;
    }
    // A claim time that cannot be read is as good as none: the cool-down is over at once.
    if (const std::optional<sys_seconds> claimed = ReadRoundTrip(Preferences::GetString(claimTimeKey)))
        allRewardClaimedTime = *claimed;
    canStartTimer = true;
    if (timerPanel) timerPanel->SetActive(true);
}

void VideoAdStore::OnUpdate() {
    // This number feeds only the notice about waiting; whether a video may start is decided by
    // gateOpensAt.
    if (isTimerAdDelayStart && timeRemaining > 0) timeRemaining -= Time::Delta();
    if (!canStartTimer) return;
    // The stored claim time has debugTime added and here it is taken off, so the two cancel while
    // it stays the same: a claim at t with 600 is stored as t + 600, and the full coolDown
    // remains. The wall clock is used so that time spent outside the game counts too.
    const seconds remaining = allRewardClaimedTime + coolDown - debugTime - Time::Wall().utc;
    if (remaining <= 0s) {
        ResetVideoStore();
        if (timerText) timerText->SetPlainText(" ");
        return;
    }
    // Hours are not wrapped at a day: 90000 seconds show as 25:00:00.
    const hh_mm_ss left(remaining);
    if (timerText)
        timerText->SetPlainText(
            fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
}

bool VideoAdStore::Ads_Ready() const { return Time::Now() >= gateOpensAt; }

void VideoAdStore::WatchVideo() {
    // The cool-down panel covers the button, and a video now would carry the count past the end of the ladder.
    if (adCounter >= cycleVideos || canStartTimer) return Log::Info("The store is cooling down");
    if (!Ads_Ready()) {
        isTimerAdDelayStart = true;
        EventManager::Get().NewNotification(
            Localization::Get("ui_wait_seconds", static_cast<int>(std::max(timeRemaining, 0.f))), waitNoticeSeconds);
        return Log::Info("==================== Ads Time not Meet  =====================");
    }
    isTimerAdDelayStart = false;
    timeRemaining = gateSeconds;
    Log::Info("==================== Ads Time Counter Start  =====================");
    // The gate closes when the video is requested, whether or not a reward follows.
    gateOpensAt = Time::Now() + gateSeconds;
    isRewardedVideoClicked = true;
    AdsManager::ShowRewardedAd(placement, *this, [this] { Reward(); });
}

void VideoAdStore::Reward() {
    // Taking the flag back lets one click earn one reward at most, even if the callback came
    // twice.
    if (!std::exchange(isRewardedVideoClicked, false) || adCounter >= cycleVideos) return;
    ++adCounter;
    if (const Tier* tier = TierAt(adCounter)) {
        CashManager::AddCash(tier->cash);
        AdsManager::CustomEvent(tier->event);
    }
    Refresh();
    Preferences::SetInt(counterKey, adCounter);
    Log::Info("adCounter_{}", adCounter);
    if (adCounter < cycleVideos) return;
    if (timerPanel) timerPanel->SetActive(true);
    const WallTime now = Time::Wall();
    allRewardClaimedTime = now.utc;
    // Both the counter and this stamp have to be stored before TestCoolDown, which reads them back
    // from Preferences rather than from the members.
    Preferences::SetString(claimTimeKey, RoundTripText(now.utc + debugTime, now.zoneOffset));
    TestCoolDown();
}

void VideoAdStore::ResetVideoStore() {
    Preferences::SetInt(counterKey, 0);
    Preferences::SetString(claimTimeKey, "");
    // The counter has to be zero before Refresh, which would otherwise light the marks again that
    // are switched off here.
    adCounter = 0;
    for (const Ref<Node>& mark : cashClaimButtons)
        if (mark) mark->SetActive(false);
    Refresh();
    if (timerPanel) timerPanel->SetActive(false);
    canStartTimer = false;
}

void VideoAdStore::Close() { GetNode().SetActive(false); }

}  // namespace forecourt
