/*
 * Catches the game at moments when two things meet: a key during the start, an ad during a walk,
 * the options over the pause menu, a window closed at night. Each test makes its own Robot, in
 * most cases from a SavedGame that sets what the moment needs. The checks read both the screen and
 * the managers behind it.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Slider.h"
#include "game/core/SettingsManager.h"
#include "game/core/SkillData.h"
#include "game/core/TimeManager.h"
#include "game/player/FirstPersonAudio.h"
#include "game/player/InputManager.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

int Today() { return EventManager::TimeEvents().TimeManager()->TotalDay(); }

TEST(Play, TheFirstDayWithNothingButAPad) {
    Robot player;
    player.hand = Robot::Hand::Gamepad;
    player.Press("start");
    player.Press("Polish");
    player.Press("confirm");
    player.WaitForTown();
    // The lessons are skipped by their video, and the first day goes on as any other.
    player.Press("skip tutorial");
    player.WatchVideo();
    player.Press("continue");
    player.WaitForTown();

    player.WalkToAndUse("container bed");
    // Backs out of the bed and uses it again. A night spent on the first visit as well would make
    // the day 3 further down, not 2.
    player.Tap("<Gamepad>/buttonEast");
    player.WalkToAndUse("container bed");
    player.Press("sleep video");
    player.WatchVideo();
    // These buttons must neither close the screen that offers the next day nor skip a day of their
    // own.
    for (const char* button : {"<Gamepad>/select", "<Gamepad>/buttonEast", "<Gamepad>/buttonWest"}) player.Tap(button);
    player.Press("next day");
    EXPECT_EQ(Today(), 2);

    player.Tap("<Gamepad>/select");
    player.Press("main menu");
    player.Press("new game");
    player.Tap("<Gamepad>/buttonSouth");  // A second press must not erase the game.
    player.Press("continue");
    player.WaitForTown();
    EXPECT_EQ(Today(), 2);
}

TEST(Play, TheSkillKeyOpensAndClosesTheTree) {
    const std::pair<Robot::Hand, const char*> hands[] = {{Robot::Hand::Mouse, "<Keyboard>/i"},
                                                         {Robot::Hand::Gamepad, "<Gamepad>/buttonWest"}};
    for (const auto& [hand, key] : hands) {
        Robot player(SavedGame().SkillPoints(1));
        player.hand = hand;
        player.Tap(key);
        player.Press("buyHaggle");
        player.Press("unlock");
        EXPECT_FALSE(SkillData::Find("buyHaggle").isLock);

        // The key is held this time: if holding it counted as repeated presses, the tree would
        // close and open again within the half second.
        player.Hold(key);
        player.Wait(.5f);
        EXPECT_FALSE(player.Shows("skill tree")) << key;
        EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
    }
}

TEST(Play, NoScreenOpensBeforeANewGameHandsOverTheControls) {
    for (const char* button : {"skills", "pause"}) {
        Robot player;
        player.hand = Robot::Hand::Finger;
        player.Press("start");
        player.Press("confirm");
        // Pressed without any wait after the confirmation, to land before init is set. The
        // assertion after it makes a late press fail instead of passing for nothing.
        player.Press(button);
        ASSERT_FALSE(EventManager::TimeEvents().TimeManager()->init) << "pressed too late to show anything";
        player.WaitUntil(
            "the first lesson hands over the controls",
            [] { return InputManager::CurrentInput() == InputType::Player; }, 10);
        // Looked at after the controls are handed over, so a press that was kept and acted on
        // later is caught too.
        EXPECT_FALSE(player.Shows("skill tree") || player.Shows("pause menu")) << button;
    }
}

TEST(Play, FootstepsStopForAnAdBreak) {
    Robot player(SavedGame().At(plan::origin + Vec3(50, 0, plan::highStreet)));
    player.LookAt(player.Position() + Vec3(100, 1.65f, 0));
    player.dismissesAds = false;
    player.WaitUntil("the countdown", [&] { return player.Shows("ad countdown"); }, 600);
    // The key goes down during the countdown and stays down, so the steps are sounding as the
    // break begins and their silence cannot come from the player letting go.
    player.Hold("<Keyboard>/w");
    player.Wait(.5f);
    const AudioSource& steps = *Scenes::Find<FirstPersonAudio>()->stepAudio;
    ASSERT_TRUE(steps.IsPlaying());
    player.Wait(3);
    ASSERT_TRUE(player.Shows("ad break"));
    EXPECT_FALSE(steps.IsPlaying());
}

TEST(Play, ThePauseMenuShowsWhatWasChangedInTheOptionsOverIt) {
    Robot player{SavedGame()};
    player.TapKey("escape");
    EXPECT_FALSE(player.Shows("cross-hair"));
    player.Press("options");
    player.Press("tab 1");
    // Presses near the low end of the slider; the limit of .2 below leaves some room for where the
    // press lands.
    player.PressAt("settings/ui_settings_music/slider", .1f);
    player.TapKey("escape");

    const float volume = SettingsManager::Instance().settings.musicVolume;
    ASSERT_LT(volume, .2f);
    ASSERT_TRUE(player.Shows("pause menu"));
    // The slider under the options must have followed the setting, not kept its value from when
    // the menu opened.
    EXPECT_EQ(UI_Manager::Instance()->pausePanel->musicVolumeSlider->GetValue(), volume);
}

TEST(Play, ClosingTheWindowAtAnyMomentOfANightLosesNothing) {
    // Wherever in the night the cut falls, even at once, the restarted game must read day 2 and
    // 321 in cash.
    for (const float secondsAsleep : {0.f, 3.f, 7.05f}) {
        Robot player(SavedGame().Clock(13).Cash(321));
        player.WalkToAndUse("container bed");
        player.Wait(secondsAsleep);
        player.RestartGame();
        EXPECT_EQ(Today(), 2) << secondsAsleep;
        EXPECT_EQ(player.Cash(), 321);
    }
}

}  // namespace
}  // namespace forecourt
