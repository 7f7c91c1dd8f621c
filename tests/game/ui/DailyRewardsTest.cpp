/*
 * Follows the calendar of daily prizes through days of wall clock time that the rig skips. A claim
 * raises lastReward, starts a wait of 24 hours and leaves its prize in the preferences, where cash
 * and skill points add up and a car is marked by DailyCar and CarID. A car that has not been
 * collected holds back the next car day. ClaimThrough brings a calendar to a given day, clearing
 * that mark on its way, and the tests then look at the next claim, a restart, a reset or the card
 * that shows the days to go.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/ui/DailyRewards.h"
#include "game/ui/RC_CarUnlock.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace std::chrono_literals;
using State = DailyRewards::CardState;

struct Calendar {
    // Has to stay above rewards: members are set up in the order they are declared, and Make
    // already uses the rig.
    Rig rig;
    DailyRewards* rewards = &Make();

    DailyRewards& Make() { return rig.Root().AddChild("calendar").Add<DailyRewards>(); }
    /// Claims the days up to that one, a day apart, handing any car over in between as the town would.
    void ClaimThrough(int days) {
        while (rewards->lastReward < days) {
            if (Preferences::GetInt("DailyCar") == 1) Preferences::SetInt("DailyCar", 0);
            ASSERT_TRUE(rewards->Claim()) << "day " << rewards->lastReward + 1;
            // The skip comes after the claim, so on return the wait is already over and the next
            // day can be claimed.
            rig.SkipWallClock(24h);
        }
    }
};

TEST(DailyRewards, OnePrizeInEveryDayOfTheCalendarClock) {
    Calendar calendar;
    DailyRewards& rewards = *calendar.rewards;
    EXPECT_TRUE(rewards.IsReady());
    EXPECT_EQ(rewards.StateOf(0), State::UNCLAIMED_AVAILABLE);
    ASSERT_TRUE(rewards.Claim());
    EXPECT_FALSE(rewards.Claim());
    EXPECT_EQ(rewards.StateOf(0), State::CLAIMED);
    EXPECT_EQ(rewards.StateOf(1), State::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(rewards.MenuCountdown(), "24:00:00");

    // One minute short of a day, so the claim is refused and the countdown shows just that minute.
    calendar.rig.SkipWallClock(23h + 59min);
    EXPECT_FALSE(rewards.Claim());
    EXPECT_EQ(rewards.MenuCountdown(), "00:01:00");
    // What is claimed and when is kept, so a restart does not open the next day early.
    calendar.rig.Restart();
    // A new calendar is made after the restart and must find its state in what was saved. The one
    // from before isn't used again.
    DailyRewards& again = calendar.Make();
    EXPECT_EQ(again.lastReward, 1);
    EXPECT_FALSE(again.Claim());
    calendar.rig.SkipWallClock(1min);
    EXPECT_EQ(again.StateOf(1), State::UNCLAIMED_AVAILABLE);
    EXPECT_TRUE(again.Claim());
    EXPECT_EQ(again.lastReward, 2);

    // A clock put back a year keeps the player waiting one day, not a year.
    calendar.rig.SkipWallClock(-24h * 365);
    // The wait is capped at one day, even though the last claim now lies a year ahead of the
    // clock.
    EXPECT_EQ(again.TimeLeft(), 24h);
}

TEST(DailyRewards, PrizesWaitInThePreferencesForTheTown) {
    Calendar calendar;
    calendar.ClaimThrough(16);
    float cash = 0;
    int points = 0;
    // The expected totals are added up from the prize table itself, so the amounts can change
    // without touching this test.
    for (const DailyRewards::Prize& prize : DailyRewards::Prizes()) {
        if (prize.kind == DailyRewards::PrizeKind::Cash) cash += static_cast<float>(prize.amount);
        if (prize.kind == DailyRewards::PrizeKind::Skill) points += prize.amount;
    }
    EXPECT_EQ(Preferences::GetFloat("rewardedCash"), cash);
    EXPECT_EQ(Preferences::GetInt("DailySkill"), points);
    EXPECT_FALSE(calendar.rewards->IsReady());
    EXPECT_EQ(calendar.rewards->MenuCountdown(), "All claimed");
}

TEST(DailyRewards, TheFourCarsComeOnDaysFiveEightTwelveAndSixteen) {
    const struct {
        int day, carID;
    } cars[] = {{5, 0}, {8, 1}, {12, 2}, {16, 3}};
    for (const auto [day, carID] : cars) {
        Calendar calendar;
        calendar.ClaimThrough(day - 1);
        Preferences::SetInt("DailyCar", 0);
        // The first car has the ID 0, so -1 makes sure that the claim really wrote it.
        Preferences::SetInt("CarID", -1);
        const float cash = Preferences::GetFloat("rewardedCash");
        ASSERT_TRUE(calendar.rewards->Claim());
        EXPECT_EQ(Preferences::GetInt("DailyCar"), 1) << day;
        EXPECT_EQ(Preferences::GetInt("CarID"), carID) << day;
        // A car day brings the car only and adds no cash.
        EXPECT_EQ(Preferences::GetFloat("rewardedCash"), cash) << day;
    }
}

TEST(DailyRewards, ACarDayWaitsWhileTheLastCarIsStillDue) {
    Calendar calendar;
    calendar.ClaimThrough(5);
    // Claim the days up to the next car without entering the town.
    calendar.ClaimThrough(7);
    // ClaimThrough cleared the mark on its way to day 7, so the uncollected first car is put back
    // by hand before day 8 is tried.
    Preferences::SetInt("DailyCar", 1);
    Preferences::SetInt("CarID", 0);
    EXPECT_FALSE(calendar.rewards->Claim());
    EXPECT_EQ(calendar.rewards->MenuCountdown(), "Car in town");
    // The refused claim must not overwrite the car still due, or the player would lose it.
    EXPECT_EQ(Preferences::GetInt("CarID"), 0);
    Preferences::SetInt("DailyCar", 0);
    EXPECT_TRUE(calendar.rewards->Claim());
    EXPECT_EQ(Preferences::GetInt("CarID"), 1);
}

TEST(DailyRewards, ANewGameBeginsTheCalendarAgain) {
    Calendar calendar;
    calendar.ClaimThrough(3);
    calendar.rewards->Reset();
    EXPECT_EQ(calendar.rewards->lastReward, 0);
    EXPECT_TRUE(calendar.rewards->IsReady());
    // The reset has to be saved as well, or the old days would return with the next start.
    calendar.rig.Restart();
    EXPECT_EQ(calendar.Make().lastReward, 0);
}

TEST(RC_CarUnlock, ShowsTheDaysToGoOrTheLastDaysTimer) {
    Calendar calendar;
    auto& card = calendar.rig.Root().AddChild("grand prize").Add<RC_CarUnlock>();
    card.dailyRewards = *calendar.rewards;
    Node& markers = calendar.rig.Root().AddChild("markers");
    for (int id = 0; id < std::ssize(card.cardayUI); ++id) card.cardayUI[id] = markers.AddChild(std::to_string(id));
    card.combackUI = calendar.rig.Root().AddChild("come back");
    card.lastDayTimerUI = calendar.rig.Root().AddChild("last day");
    const auto shownMarkers = [&] {
        std::vector<int> shown;
        for (int id = 0; id < std::ssize(card.cardayUI); ++id)
            if (card.cardayUI[id]->IsActiveSelf()) shown.push_back(id);
        return shown;
    };

    calendar.ClaimThrough(3);
    // The card is read only after a frame, which gives it the chance to catch up with the claims.
    calendar.rig.Frame();
    EXPECT_EQ(shownMarkers(), std::vector<int>{3});
    EXPECT_TRUE(card.combackUI->IsActiveSelf());
    EXPECT_FALSE(card.lastDayTimerUI->IsActiveSelf());

    // Fifteen days claimed leave only the last one, so the markers and the come-back note give way
    // to the timer.
    calendar.ClaimThrough(15);
    calendar.rig.Frame();
    EXPECT_EQ(shownMarkers(), std::vector<int>{});
    EXPECT_FALSE(card.combackUI->IsActiveSelf());
    EXPECT_TRUE(card.lastDayTimerUI->IsActiveSelf());
}

}  // namespace
}  // namespace forecourt
