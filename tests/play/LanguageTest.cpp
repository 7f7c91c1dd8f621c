#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Inspection.h"
#include "game/core/SettingsManager.h"
#include "kits/localization/Localization.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(Play, ASavedLanguageTakesTheScreenAtOnce) {
    Robot player(SavedGame().Clock(10).At(plan::origin + Vec3(100, 0, 37)));
    ASSERT_TRUE(player.Reads("The office is"));
    player.TapKey("escape");
    player.Press("options");
    player.Press("tab 2");
    player.Press("all languages");
    player.Press("Japanese");
    EXPECT_TRUE(player.Reads("Settings")) << "a language only picked changes nothing yet";

    // The list's confirmation saves the choice, as the settings' own button does.
    player.Press("confirm");
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(SettingsManager::Instance().settings.languageIndex, 6);
    EXPECT_TRUE(player.Reads("再開"));
    EXPECT_FALSE(player.Reads("Settings"));
    player.Press("save");
    player.Press("resume");
    // The HUD: texts set by key and texts that the rules fill alike.
    EXPECT_TRUE(player.Reads("店は"));
    EXPECT_FALSE(player.Reads("The office is"));
    EXPECT_TRUE(inspection::OverflowingLabels().empty());

    player.RestartGame();
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese") << "the choice is kept";
    EXPECT_TRUE(player.Reads("店は"));
}

}  // namespace
}  // namespace forecourt
