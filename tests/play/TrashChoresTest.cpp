/*
 * Has the player clear the office of trash piece by piece, carrying each to the bin, after first
 * dropping one piece and picking it up again. What is in hand is read from the inventory and what
 * is left from the children of the trash parent node, so the waits after each use give the game
 * time to update both.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/TrashManager.h"
#include "game/office/TrashObj.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const PlayerInventory* Inventory() { return EventManager::PlayerEvents().Inventory(); }
// Compares addresses, so another piece in hand does not count, and empty hands give false.
bool Carries(const Node& piece) { return Inventory()->currentTrash && &Inventory()->currentTrash->GetNode() == &piece; }

}  // namespace

TEST(Play, TrashChores) {
    Robot player(SavedGame().Day(4).Clock(8).At(plan::InOffice({0, 0, 4})));
    if (!Inventory()) GTEST_SKIP() << "the player cannot carry anything yet";
    const Node& pieces = *EventManager::OfficeEvents().Office()->trashManager->trashParents;
    ASSERT_FALSE(pieces.Children().empty());
    EXPECT_TRUE(player.Shows("trash notice"));

    // A piece let go of drops where the player stands, and can be picked up again.
    Node& first = *pieces.Children().front();
    player.WalkToAndUse(first);
    player.Wait(.6f);
    ASSERT_TRUE(Carries(first));
    // Out in the room, where there is space all round it.
    player.WalkTo(plan::InOffice({0, 0, 4}));
    player.TapKey("q");
    player.Wait(1);
    EXPECT_FALSE(Inventory()->currentTrash);
    EXPECT_TRUE(first.Get<TrashObj>()->IsInteractable());
    const float floor = plan::InOffice({}).y;
    // Strictly between the floor and half a unit above it: neither fallen through nor left hanging
    // in the air.
    EXPECT_GT(first.Position().y, floor);
    EXPECT_LT(first.Position().y, floor + .5f) << "it lies on the floor";
    player.WalkToAndUse(first);
    player.Wait(.6f);
    ASSERT_TRUE(Carries(first));
    player.WalkToAndUse("trash bin");
    player.Wait(1.2f);

    // The front child is taken afresh each round, so the loop ends only because binned pieces
    // leave the parent. The assertion inside ends the test if a piece cannot be picked up, instead
    // of trying the same one for ever.
    while (!pieces.Children().empty()) {
        Node& piece = *pieces.Children().front();
        SCOPED_TRACE(piece.name);
        player.WalkToAndUse(piece);
        player.Wait(.6f);
        ASSERT_TRUE(Carries(piece));
        player.WalkToAndUse("trash bin");
        player.Wait(1.2f);
        EXPECT_FALSE(Inventory()->currentTrash);
    }
    player.WaitUntil("the office is spotless", [&] { return player.Reads("Office spotless"); }, 3);
    EXPECT_FALSE(player.Shows("trash notice"));
    EXPECT_EQ(TrashManager::CountTrash(), 0);
}

}  // namespace forecourt
