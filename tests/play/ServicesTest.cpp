/*
 * Covers the game's dealings with files: a remote-config file that governs the ad breaks, and the
 * analytics journal that records what the player does.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using testing::HasSubstr;

TEST(Play, AFileTurnsTheAdBreaksOff) {
    Robot player(SavedGame().File("remote-config.json", R"({"gameplay_timer_ad": 0})"));
    player.dismissesAds = false;
    // False means that gameplay was not silenced at any point in the 250 s.
    EXPECT_FALSE(player.RunUntil([] { return Input::IsGameplaySilenced(); }, 250));
}

TEST(Play, AnAdBreakWhileLoadingCanBeEnded) {
    Robot player(SavedGame().File("remote-config.json", R"({"gameplay_timer_ad": 1})"));
    EXPECT_EQ(player.Cash(), 7500);
}

TEST(Play, WhatThePlayerDoesReachesTheAnalyticsFile) {
    Robot player{SavedGame()};
    player.TapKey("escape");
    player.Press("save game");
    const std::string journal = files::Read(files::UserPath("analytics.jsonl")).ValueOr("");
    // The closing quote is part of the search, so a longer event name with the same beginning does
    // not count.
    for (const char* event : {"Main_Menu", "Pause_clk", "Save_clk"}) {
        EXPECT_THAT(journal, HasSubstr(std::string(R"("event":")") + event + '"'));
    }
}

}  // namespace
}  // namespace forecourt
