/*
 * Covers what a player meets in the first days: choosing a language, sleeping, moving, pausing,
 * skills, a failed save and starting over. Each test describes a stored game, acts through the
 * Robot, and often restarts to tell what was really written from what was only in memory. Time is
 * read through Clock, which looks up the manager at each call and so stays right after a restart.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Lighting.h"
#include "engine/system/Preferences.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/SkillData.h"
#include "game/core/TimeManager.h"
#include "kits/localization/Localization.h"
#include "support/FullDisk.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }

// A Robot without a SavedGame begins with nothing stored, which is what brings up the language
// choice.
TEST(Play, FirstLaunch) {
    Robot player;
    player.Press("German");
    player.Press("confirm");
    player.WaitForTown();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_TRUE(player.Reads("7,500 £"));
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 0);
    EXPECT_TRUE(player.Shows("tutorial"));

    // The first day saves nothing: closing the window begins it again, and nobody is asked for a language twice.
    player.QuitAndStartAgain();
    // Start is pressed straight away: if the language were asked for again, the Robot could not go
    // on to the town.
    player.Press("start");
    player.WaitForTown();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_TRUE(player.Shows("tutorial"));
    EXPECT_EQ(Clock().TotalDay(), 1);
}

// With 1200 spent and 1000 earned, the day's result must read 1000 - 1200 = -200.
TEST(Play, SleepAndContinue) {
    Robot player(SavedGame()
                     .Clock(19)
                     .At(plan::origin + plan::container.ToTown({-5, 0, 1}))
                     .Preference("DailySpend", 1200)
                     .Preference("DailyEarning", 1000));
    player.WaitUntil("nightfall", [] { return Clock().IsNight(); }, 60);
    player.Wait(10);
    EXPECT_EQ(PerRun<Lighting>().lamps, 1);
    player.RestartGame();
    // Read right after the restart, without a wait: a game loaded at night has its lamp lit from
    // the beginning.
    EXPECT_EQ(PerRun<Lighting>().lamps, 1);

    player.WalkToAndUse("container bed");
    player.WaitUntil("the day's result", [&] { return player.Reads("-200 $"); }, 1);
    player.Press("sleep menu");
    player.Press("quit");
    // Nothing is saved by hand here, so the new day found after the restart has to come from going
    // to bed.
    ASSERT_TRUE(App::IsQuitting());

    player.RestartGame();
    EXPECT_EQ(Clock().TotalDay(), 2);
    EXPECT_EQ(Clock().DayName(), Day::Tuesday);
    EXPECT_NEAR(Clock().Clock(), 7, .1);
    EXPECT_EQ(PerRun<Lighting>().lamps, 0);
}

TEST(Play, WalkRunAndJump) {
    Robot player(SavedGame().At(plan::origin + Vec3(50, 0, plan::highStreet)));
    // Looking along x lets the walk be measured by that one coordinate.
    player.LookAt(player.Position() + Vec3(100, 1.65f, 0));
    const auto metresInASecond = [&] {
        // The short run-up leaves the change of pace out of the measurement. The distance covered
        // in the following second is then the speed itself, so walking has to give 4.9 to 5.1.
        player.Wait(.2f);
        const Vec3 from = player.Position();
        player.Wait(1);
        return player.Position().x - from.x;
    };
    player.Hold("<Keyboard>/w");
    EXPECT_NEAR(metresInASecond(), 5, .1);
    player.Hold("<Keyboard>/leftShift");
    EXPECT_NEAR(metresInASecond(), 9, .1);
    player.Release("<Keyboard>/w");

    const float ground = player.Position().y;
    float highest = ground;
    // Samples the height after each short wait, as the top of the jump is not known beforehand.
    // The repeated taps would carry the player above the allowed 1.05 if jumping worked in
    // mid-air.
    for (int frame = 0; frame < 14; ++frame) {
        player.TapKey("space");  // Only the first is from the ground.
        player.Wait(.02f);
        highest = std::max(highest, player.Position().y);
    }
    EXPECT_NEAR(highest - ground, .8, .25);
}

TEST(Play, PauseAndChangeOptions) {
    for (const Robot::Hand hand : {Robot::Hand::Mouse, Robot::Hand::Gamepad, Robot::Hand::Finger}) {
        // The braces are needed: with round brackets this line would declare a function. A new
        // game for each hand also undoes the option changed in the round before.
        Robot player{SavedGame()};
        player.hand = hand;
        player.Back();
        const float pausedAt = Clock().Clock();
        player.Press("options");
        player.Press("tab 2");
        player.Press("settings/ui_settings_vibration/switch");
        player.Press("settings/save");
        player.Wait(5);
        // Exact equality is meant, since a stopped clock does not move at all during the five
        // seconds.
        EXPECT_EQ(Clock().Clock(), pausedAt);
        EXPECT_EQ(Audio::ListenerVolume(), 0);
        EXPECT_FALSE(SettingsManager::Load().vibration);

        player.Back();
        player.Wait(1);
        EXPECT_GT(Clock().Clock(), pausedAt);
        EXPECT_EQ(Audio::ListenerVolume(), 1);
        EXPECT_TRUE(Input::IsPointerCaptured());
    }
}

TEST(Play, UnlockSkills) {
    Robot player(SavedGame().SkillPoints(1).Preference("DailySkill", 1));
    player.Press("skills");
    player.Press("buyMargin1");
    // The skill is held back by buyHaggle, not by points, as one point is still there.
    EXPECT_FALSE(player.CanPress("unlock"));
    player.Press("buyHaggle");
    player.Press("unlock");
    player.Press("buyMargin1");
    // This press is possible now that buyHaggle is unlocked, but the only point has been spent, so
    // it brings up the message.
    player.Press("unlock");
    player.Wait(.5f);
    EXPECT_TRUE(player.Reads("enough skill points"));

    player.RestartGame();
    EXPECT_FALSE(SkillData::Find("buyHaggle").isLock);
    EXPECT_TRUE(SkillData::Find("buyMargin1").CanUnlock());
    EXPECT_TRUE(player.Shows("skill notice"));
}

TEST(Play, AFailedSaveIsToldAndLosesNothing) {
    Robot player(SavedGame().Cash(900).Preference("rewardedCash", 250));
    // The waiting reward is added on loading: 900 + 250 = 1150.
    EXPECT_EQ(player.Cash(), 1150);
    player.TapKey("escape");
    {
        // Lives until the end of the block, so both the save by hand and the quitting happen while
        // the disk is full. The restart after it finds room again.
        const FullDisk full;
        player.Press("save game");
        player.Wait(.5f);
        EXPECT_TRUE(player.Reads("could not be saved"));
        player.QuitAndStartAgain();
    }
    player.RestartGame();
    // 900 would mean the reward was lost with the failed save, and 1400 that it was paid twice.
    EXPECT_EQ(player.Cash(), 1150);
}

TEST(Play, NewGameAsksBeforeErasing) {
    Robot player(SavedGame().Cash(123).Day(9));
    player.Press("pause");
    player.Press("main menu");
    player.Press("new game");
    player.Press("no");
    player.Press("community");
    player.Press("community");
    EXPECT_FALSE(player.CanPress("privacy"));
    player.Press("continue");
    player.WaitForTown();
    // The continued game holds the stored 123 plus 600 that is added on the way in, which shows
    // that answering no erased nothing.
    EXPECT_EQ(player.Cash(), 123 + 600);

    player.Press("pause");
    player.Press("main menu");
    player.Press("new game");
    player.Press("yes");
    player.WaitForTown();
    EXPECT_EQ(player.Cash(), 7500);
    EXPECT_EQ(Clock().TotalDay(), 1);
}

}  // namespace
}  // namespace forecourt
