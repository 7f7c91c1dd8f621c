/*
 * Takes the rating popup through two answers: three stars bring up a thanks screen and leave the
 * popup free to return, while five stars end it, even across a restart.
 */
#include <gtest/gtest.h>

#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(Play, RateUs) {
    Robot player(SavedGame().Cash(500).Preference("RateUsPopup_IsRated", 0));
    player.dismissesRating = false;
    player.WaitUntil("the rating", [&] { return player.Shows("rate us"); }, 70);
    player.Press("star 3");
    player.WaitUntil("the thanks", [&] { return player.Shows("rate thanks"); }, 2);
    player.Wait(5);
    // Five seconds on, the thanks still stands, so it waits to be closed.
    EXPECT_TRUE(player.Shows("rate thanks"));
    player.Press("close thanks");
    EXPECT_FALSE(player.Shows("rate us"));

    player.WaitUntil("the rating again", [&] { return player.Shows("rate us"); }, 70);
    player.Press("star 5");
    player.Wait(1.5f);
    EXPECT_FALSE(player.Shows("rate us"));

    player.RestartGame();
    player.dismissesRating = false;
    // Nearly twice the 70 s allowed for each earlier popup.
    player.Wait(130);
    EXPECT_FALSE(player.Shows("rate us"));
}

}  // namespace
}  // namespace forecourt
