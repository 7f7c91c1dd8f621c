#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/KellScenes.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/ui/TutorialManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }

/// From an empty data folder to the first morning's lesson.
void WakeUpOnTheFirstDay(Robot& player) {
    player.Press("English");
    player.Press("confirm");
    player.WaitForTown();
    player.WaitUntil("the first lesson", [&] { return player.Reads("CLEAN UP"); }, 10);
}

bool AtTheMainMenu() { return Scenes::Root().name == SceneName(KellScenes::MainMenu); }

}  // namespace

TEST(Play, SkipTutorial) {
    Robot player;
    WakeUpOnTheFirstDay(player);
    EXPECT_TRUE(player.Reads("(0-"));
    EXPECT_NEAR(Clock().Clock(), 7, .01);

    player.Press("skip tutorial");
    player.WatchVideo();
    player.WaitUntil("the main menu", AtTheMainMenu, 20);
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
    EXPECT_EQ(SaveManager::LoadGameData().isTutorialDone, 1);

    player.Press("continue");
    player.WaitForTown();
    EXPECT_FALSE(player.Shows("tutorial"));
    EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
    const float from = Clock().Clock();
    player.Wait(3);
    EXPECT_GT(Clock().Clock(), from) << "the day runs";
}

}  // namespace forecourt
