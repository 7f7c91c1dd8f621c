/*
 * Runs the clock through days and nights and records what it announces. DayCycle puts a
 * TimeManager, a sleep screen and a Listener into one rig; Resume() starts from a saved time,
 * after which frames drive the clock. Hours arrive through NewClock and turns of the day in
 * Listener::told, so both can be compared as ordered lists.
 */
#include <gmock/gmock.h>

#include "content/screens/PanelScreens.h"
#include "game/core/GameData.h"
#include "game/core/TimeManager.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using Turn = DayInfo::InfoType;

struct Listener final : Behaviour, ITimeControl {
    Checks TimeChecks() const override { return {true, true, true, true}; }
    void TimeControl(const DayInfo& info) override { told.push_back(info.infoType); }
    std::vector<DayInfo::InfoType> told;
};

class DayCycle : public CanvasRig {
protected:
    DayCycle() {
        Mount(canvas, SleepScreen(clock));
        FollowTheDay(listener);
        // Following a second time must not make the listener hear a turn twice.
        FollowTheDay(listener);
        listener.Listen(EventManager::TimeEvents().NewClock, [this](int hour) { hours.push_back(hour); });
    }
    void Resume(TimeDataSave saved) {
        clock.Load({.timeSave = saved});
        clock.InitDay();
    }

    std::vector<int> hours;
    TimeManager& clock = Root().Add<TimeManager>();
    Listener& listener = Root().Add<Listener>();
};

TEST(ClockText, CountsTheAfternoonFromOne) {
    EXPECT_EQ(ClockText(7), "07:00 am");
    EXPECT_EQ(ClockText(12.25), "12:15 pm");
    EXPECT_EQ(ClockText(13.5), "01:30 pm");
    EXPECT_EQ(ClockText(13.5, false), "13:30");
}

TEST_F(DayCycle, LastsItsSecondsAndThenStandsStill) {
    Resume({});
    Run(749.9f);
    EXPECT_FALSE(clock.IsNight());
    Run(60);
    EXPECT_NEAR(clock.Clock(), 20, .01);
    // Thirteen hours are announced, 7 to 19; at 20 the clock stops and Night is told instead of a
    // new hour.
    EXPECT_THAT(hours, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_THAT(listener.told, ElementsAre(Turn::InitMe, Turn::Night));
}

TEST_F(DayCycle, ASavedNightFallsAgainAndSleepWrapsTheWeekAndTheMonth) {
    // Day 210 is the 30th of its month and the 7th of its week, so one sleep turns both back to 1
    // while the total goes on to 211.
    Resume({210, 30, 7, 20});
    Frame();
    // This follower is destroyed before the sleep, and the turns that come after must pass it
    // over.
    FollowTheDay(Root().AddChild("gone").Add<Listener>());
    Root().At("gone").Destroy();
    Frame();
    clock.Sleep();
    Run(30);
    EXPECT_THAT(listener.told, ElementsAre(Turn::Night, Turn::Sleep, Turn::Day));
    GameData game;
    clock.Save(game);
    EXPECT_EQ(std::tuple(game.timeSave.totalDay, game.timeSave.day, game.timeSave.currentDayIndex, clock.Clock()),
              std::tuple(211, 1, 1, 7));
}

}  // namespace
}  // namespace forecourt
