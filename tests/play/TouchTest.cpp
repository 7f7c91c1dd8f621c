/*
 * Checks when the on-screen touch controls show: not under an open panel, not for a player who
 * uses the keyboard, and on foot without the driving set.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {

TEST(Play, APanelHidesTheTouchControls) {
    Robot player(SavedGame().At(plan::origin + Vec3(50, 0, plan::highStreet)));
    player.hand = Robot::Hand::Finger;
    player.Press("skills");
    // Fails if either of the two shows, so both sets must be gone.
    EXPECT_FALSE(player.Shows("Player Interact") || player.Shows("gas"));
    player.Back();
    player.WaitUntil("the walking controls", [&] { return player.CanPress("Player Interact"); }, 2);
    EXPECT_FALSE(player.Shows("gas")) << "the driving set shows only at the wheel";
}

TEST(Play, AKeyboardPlayersScreenHasNoTouchControls) {
    Robot player(SavedGame().At(plan::origin + Vec3(50, 0, plan::highStreet)));
    player.TapKey("w");
    EXPECT_FALSE(player.Shows("Player Interact"));
    EXPECT_FALSE(player.Shows("stick"));
}

}  // namespace forecourt
