/*
 * Keeps the progress of the prize calendar in two values, the count of claimed days and the time
 * of the last claim, and derives the rest from them. `Read` copies both from the preferences on
 * waking and on each `Open`. `TimeLeft`, `IsReady` and `StateOf` turn them into a wait, a yes or
 * no, and the look of a card. `Claim` and `Reset` are the two that change them, and each ends in
 * `Refresh`, which repaints the cards.
 */
#include "game/ui/DailyRewards.h"

#include <fmt/format.h>

#include "engine/canvas/Control.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/core/GameSaver.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

using namespace std::chrono;
using Kind = DailyRewards::PrizeKind;

constexpr std::string_view dayKey = "DailyRewardDay", timeKey = "DailyRewardTime";

sys_seconds Now() { return Time::Wall().utc; }

}  // namespace

const std::array<DailyRewards::Prize, DailyRewards::dayCount>& DailyRewards::Prizes() {
    // The four cars come on days 5, 8, 12 and 16, in the catalogue's order.
    static constexpr std::array<Prize, dayCount> prizes{{
        {Kind::Cash, 500},
        {Kind::Cash, 1000},
        {Kind::Skill, 1},
        {Kind::Cash, 1500},
        {Kind::Car, 0},
        {Kind::Cash, 2000},
        {Kind::Skill, 2},
        {Kind::Car, 1},
        {Kind::Cash, 2500},
        {Kind::Cash, 3000},
        {Kind::Skill, 2},
        {Kind::Car, 2},
        {Kind::Cash, 4000},
        {Kind::Skill, 3},
        {Kind::Cash, 5000},
        {Kind::Car, 3},
    }};
    return prizes;
}

void DailyRewards::OnWake() { Read(); }

void DailyRewards::Read() {
    // The clamp keeps a stored value outside 0 to 16 from becoming an index beyond the prizes and
    // cards.
    lastReward = std::clamp(Preferences::GetInt(dayKey), 0, dayCount);
    lastClaim.reset();
    if (const std::string stored = Preferences::GetString(timeKey); !stored.empty()) {
        try {
            // `stoll` throws on text that is no number or is too large. `lastClaim` then stays
            // empty, which `TimeLeft` treats as no wait at all.
            lastClaim = sys_seconds(seconds(std::stoll(stored)));
        } catch (const std::exception&) {
            Log::Warning("The time of the last daily prize is unreadable: {}", stored);
        }
    }
}

bool DailyRewards::IsCarStillDue(int day) const {
    // `day` must be below `dayCount`, since it indexes the prizes unchecked.
    return Prizes()[day].kind == Kind::Car && Preferences::GetInt("DailyCar") == 1;
}

seconds DailyRewards::TimeLeft() const {
    if (lastReward >= dayCount || !lastClaim) return {};
    // A clock put back keeps the player waiting a day at most.
    return std::clamp(duration_cast<seconds>(*lastClaim + claimEvery - Now()), seconds{}, seconds(claimEvery));
}

bool DailyRewards::IsReady() const {
    // The order matters: the first test stops day 16, one past the last prize, from reaching
    // `IsCarStillDue`.
    return lastReward < dayCount && TimeLeft() == seconds{} && !IsCarStillDue(lastReward);
}

DailyRewards::CardState DailyRewards::StateOf(int day) const {
    // With `lastReward` at 3, days 0 to 2 are claimed, day 3 depends on `IsReady`, and day 4
    // onwards is unavailable.
    if (day < lastReward) return CardState::CLAIMED;
    return day == lastReward && IsReady() ? CardState::UNCLAIMED_AVAILABLE : CardState::UNCLAIMED_UNAVAILABLE;
}

bool DailyRewards::Claim() {
    if (!IsReady()) return false;
    const Prize prize = Prizes()[lastReward];
    switch (prize.kind) {
        case Kind::Cash: GameSaver::ParkRewardedCash(prize.amount); break;
        // Points add up, so several skill days can be claimed before they are used.
        case Kind::Skill: Preferences::SetInt("DailySkill", Preferences::GetInt("DailySkill") + prize.amount); break;
        case Kind::Car:
            // While this stays 1, `IsCarStillDue` holds back the next car day. After the car at
            // index 4, the days at 5 and 6 can still be claimed, but not the one at 7.
            Preferences::SetInt("DailyCar", 1);
            Preferences::SetInt("CarID", prize.amount);
            break;
    }
    ++lastReward;
    lastClaim = Now();
    Preferences::SetInt(dayKey, lastReward);
    // Whole seconds since the epoch as text, the form that `Read` parses.
    Preferences::SetString(timeKey, std::to_string(lastClaim->time_since_epoch().count()));
    // The prize and the day it was taken are written together.
    if (const Result<> saved = Preferences::Save(); !saved) Log::Warning("{}", saved.Error());
    Refresh();
    return true;
}

void DailyRewards::Reset() {
    lastReward = 0;
    lastClaim.reset();
    Preferences::DeleteKey(dayKey);
    Preferences::DeleteKey(timeKey);
    Refresh();
}

std::string DailyRewards::MenuCountdown() const {
    if (lastReward >= dayCount) return Localization::Get("ui_daily_all_claimed");
    if (IsReady()) return Localization::Get("ui_daily_ready");
    // With the two cases above ruled out, no time left can only mean that a car is still due.
    if (const seconds left = TimeLeft(); left > seconds{}) return Countdown(left);
    return Localization::Get("ui_daily_car_waiting");
}

std::string DailyRewards::Countdown(seconds left) {
    // The hours don't wrap into days: 3661 seconds read "01:01:01" and a full wait reads
    // "24:00:00".
    const hh_mm_ss clock(left);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void DailyRewards::Open() {
    Read();
    if (window) window->SetActive(true);
    Refresh();
}

void DailyRewards::Close() {
    if (window) window->SetActive(false);
}

void DailyRewards::OnUpdate() {
    // The day may turn while the window is open.
    if (window && window->IsActive()) Refresh();
}

void DailyRewards::Refresh() {
    for (int day = 0; day < dayCount; ++day) {
        const DayCard& card = cards[day];
        const CardState state = StateOf(day);
        if (card.claimedMark) card.claimedMark->SetActive(state == CardState::CLAIMED);
        if (card.readyMark) card.readyMark->SetActive(state == CardState::UNCLAIMED_AVAILABLE);
        if (card.button) card.button->SetInteractable(state == CardState::UNCLAIMED_AVAILABLE);
    }
}

}  // namespace forecourt
