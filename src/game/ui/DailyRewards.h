#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;

/// The calendar of daily prizes in the main menu: sixteen days, one claim in every 24 hours of the calendar clock.
/// What it gives waits in the preferences for the town: cash in "rewardedCash", skill points in "DailySkill", and a
/// car through "DailyCar" and "CarID".
class DailyRewards final : public Behaviour {
public:
    enum class PrizeKind { Cash, Skill, Car };
    struct Prize {
        PrizeKind kind;
        /// Dollars, points, or the car's place among the catalogue's prize cars.
        int amount;
    };
    enum class CardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    static constexpr int dayCount = 16;
    static constexpr std::chrono::hours claimEvery{24};
    static const std::array<Prize, dayCount>& Prizes();

    /// The card of one day in the window.
    struct DayCard {
        Ref<Control> button;
        Ref<Node> claimedMark, readyMark;
    };
    std::array<DayCard, dayCount> cards;
    Ref<Node> window;

    /// Days claimed so far, which is also the index of the next day to claim; `dayCount` when all are.
    int lastReward = 0;
    /// When the last day was claimed, if ever.
    std::optional<std::chrono::sys_seconds> lastClaim;

    CardState StateOf(int day) const;
    /// Whether today's prize may be taken now.
    bool IsReady() const;
    /// Until the next prize may be taken; zero when it may, or when none is left.
    std::chrono::seconds TimeLeft() const;
    /// Takes today's prize, and says whether there was one to take.
    bool Claim();
    /// Back to the first day, as a new game begins.
    void Reset();
    /// What the menu's button reads: how long to wait, or that a prize is ready.
    std::string MenuCountdown() const;
    /// A wait as hours, minutes and seconds, such as "24:00:00".
    static std::string Countdown(std::chrono::seconds left);

    void Open();
    void Close();

private:
    void OnWake() override;
    void OnUpdate() override;
    void Read();
    void Refresh();
    /// A car that the town has not handed over yet keeps the next car day waiting.
    bool IsCarStillDue(int day) const;
};

}  // namespace forecourt
