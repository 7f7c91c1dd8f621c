/*
 * Spends a minute in the town without a store connection, then checks that the session and the
 * connect call were still written to their files and that the store profile keeps its defaults.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "game/monetization/KellUserData.h"
#include "game/monetization/Kell_SteamCloud.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using testing::HasSubstr;

TEST(Play, AMinuteInTownIsReportedWhileTheStoreProfileStaysUnconnected) {
    Robot player{SavedGame()};
    // Two seconds past the minute, to leave the report time to be written.
    player.Wait(62);
    EXPECT_THAT(files::Read(files::UserPath("analytics.jsonl")).ValueOr(""),
                HasSubstr(R"("event":"Session_1_Minutes")"));
    EXPECT_THAT(files::Read(files::UserPath("attribution.jsonl")).ValueOr(""), HasSubstr(R"("call":"connect")"));

    const KellUserData& store = *KellUserData::Instance();
    EXPECT_FALSE(store.isConnectSteam);
    EXPECT_EQ(store.userStats.ShownName(), "You") << "no store has named the player";
    EXPECT_EQ(store.userStats.steamLeaderboardScore, 0);
    const Kell_SteamCloud* cloud = Scenes::Find<Kell_SteamCloud>();
    // Stops the test here if the scene has none, as the next line dereferences it.
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->SteamStorage.firstLogin, 1);
}

}  // namespace
}  // namespace forecourt
