/*
 * Furnishes the office through the decoration screens, first at the computer and then on the
 * tablet. What was chosen is judged by which nodes under the furnishing are active, and what was
 * paid by the cash left. Each half ends with a restart, so that both buying an item and putting it
 * away are shown to be saved.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Searches from the root on each call, so it holds no node from before a restart.
bool Shown(Robot& player, std::string_view look) { return player.Root().At("office furnishing").At(look).IsActive(); }

}  // namespace

TEST(Play, Decorate) {
    SavedGame game = SavedGame().Cash(5'000).Clock(10).At(plan::InOffice({-3, 0, 3.5f})).Tablet();
    Robot player(game);
    player.WalkToAndUse("office computer");
    player.Press("decoration");

    // A new name for the sign, in a new colour.
    player.Press("room 0");
    player.Press("part 3");
    player.Press("sign name");
    // Clears an old name of up to sixteen letters, so that the new one does not end up behind it.
    for (int letter = 0; letter < 16; ++letter) player.TapKey("backspace");
    player.Type("Rosa Motors");
    player.PressAt("hue", .3f);
    player.PressAt("colour field", .95f);
    player.Press("update sign");

    // The lounge's sofas in navy, after a look at the green ones.
    player.Press("room 2");
    player.Press("part 0");
    // Only tried on: it shows in the room at once, but another variant is the one bought.
    player.Press("variant 2");
    EXPECT_TRUE(Shown(player, "sofa 2"));
    player.Press("variant 1");
    player.Press("buy");
    EXPECT_FALSE(player.Shows("buy"));

    player.Press("market");
    player.Press("item 1");
    player.Press("buy item");
    EXPECT_TRUE(player.Shows("put item away"));
    player.Press("close");
    // The payments add up to 3,710 and leave 1,290. The sofa that was only looked at is not among
    // them.
    EXPECT_DOUBLE_EQ(player.Cash(), 5'000 - 10 - 1'200 - 2'500);

    player.RestartGame();
    EXPECT_EQ(EventManager::OfficeEvents().Office()->officeName, "Rosa Motors");
    EXPECT_TRUE(Shown(player, "sofa 1"));
    EXPECT_FALSE(Shown(player, "sofa 0"));
    EXPECT_TRUE(Shown(player, "item aquarium"));

    // The tablet has the same app, and the aquarium can be put away from it.
    player.TapKey("tab");
    player.Press("tablet");
    // Waits for the switch to finish as well, not just for the tablet to become the current item.
    player.WaitUntil("the tablet in hand", [] {
        const PlayerInventory& inventory = *EventManager::PlayerEvents().Inventory();
        return inventory.currentItemID == PlayerInventory::TabletItem && !inventory.switchingItem;
    });
    // Checked first, because the banner's absence in the app would prove nothing if it had not
    // been there before.
    ASSERT_TRUE(player.Shows("banner ad"));
    player.Press("decoration app");
    EXPECT_FALSE(player.Shows("banner ad")) << "the rooms are furnished without the banner";
    player.Press("market");
    player.Press("item 1");
    player.Press("put item away");
    EXPECT_FALSE(Shown(player, "item aquarium"));
    player.Press("close");
    EXPECT_TRUE(player.Shows("banner ad"));
    player.RestartGame();
    EXPECT_FALSE(Shown(player, "item aquarium"));
}

}  // namespace forecourt
