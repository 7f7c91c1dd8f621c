/*
 * Watches all ten videos of the store, checking the reward tiers, the wait between videos and the
 * long cool-down that follows the last and outlives a restart.
 */
#include <gtest/gtest.h>

#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(Play, VideoStore) {
    Robot player(SavedGame().Cash(500));
    player.Wait(2);
    player.Press("video store");
    EXPECT_TRUE(player.Reads("Videos to go: 10"));
    player.Press("watch video");
    player.WatchVideo();
    EXPECT_EQ(player.Cash(), 1500);
    EXPECT_TRUE(player.Shows("tier 1 paid"));

    // Straight away again: too soon.
    player.Press("watch video");
    EXPECT_TRUE(player.Reads("Wait for 30 Seconds"));
    EXPECT_FALSE(player.Shows("video ad"));

    // Balances after the second to the tenth video. Rewards fall on the second (+2,500), fifth
    // (+7,500) and tenth (+15,000); the repeated numbers are videos that pay nothing by
    // themselves.
    const double cashAfter[] = {4000, 4000, 4000, 11500, 11500, 11500, 11500, 11500, 26500};
    for (double cash : cashAfter) {
        player.Wait(30);
        player.Press("watch video");
        player.WatchVideo();
        EXPECT_EQ(player.Cash(), cash);
    }
    for (const char* mark : {"tier 2 paid", "tier 3 paid", "tier 4 paid"}) EXPECT_TRUE(player.Shows(mark)) << mark;
    EXPECT_TRUE(player.Shows("store cool-down"));
    player.Wait(1.5f);
    // The last digit is left off, so any second from 50 to 59 matches.
    EXPECT_TRUE(player.Reads("01:29:5"));
    EXPECT_FALSE(player.CanPress("watch video"));

    // It holds across a restart.
    player.RestartGame();
    player.Wait(2);
    player.Press("video store");
    EXPECT_TRUE(player.Shows("store cool-down"));
}

}  // namespace
}  // namespace forecourt
