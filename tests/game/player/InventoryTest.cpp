/*
 * Plays with the player's inventory in a running game, through its wheel, its keys and direct
 * calls, and checks the item in hand, the objects that show, the slots' locks and the counts. A
 * swap takes time: the old item goes down, then the next comes up, and switchingItem stays true
 * until both are done. Most checks therefore come after a wait, while the tests of the swap itself
 * look in the middle of it. Carried trash is held apart from the numbered items, with the current
 * item at Empty.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/TrashObj.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using enum PlayerInventory::ItemID;

PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

// Replaces the whole block of counts, so a count that the caller does not name takes the struct's
// own default.
SavedGame Carrying(InventorySaveData counts) {
    SavedGame game;
    game.data.inventorySave = counts;
    return game;
}

/// The one hand-item object that shows, by its index in the list.
std::vector<int> ShownItems() {
    std::vector<int> shown;
    const std::vector<Ref<Node>>& items = Inventory().inventoryList;
    // Several ids may share one node. A visible node that was just recorded is not counted again,
    // so the first of its ids stands for it.
    for (int id = 0; id < static_cast<int>(items.size()); ++id)
        if (items[id]->IsActiveSelf() && (shown.empty() || items[shown.back()] != items[id])) shown.push_back(id);
    return shown;
}

// Half a second covers a whole swap: the timing test below finds the old item gone after .25 s and
// the swap over after .45 s. Choosing the item already held puts it away, so callers must know
// what is in hand.
void Choose(Robot& player, int id) {
    Inventory().menu.selectIndex(id);
    player.Wait(.5f);
}

/// A bag of trash lying on the floor beside the player.
TrashObj& Trash(Robot& player, std::string name) {
    // The bag hangs directly under the scene root, which is the parent that IsOnTheFloor looks for
    // after a drop.
    Node& bag = player.Root().AddChild(std::move(name), [&](Node& node) {
        node.SetPosition(player.Position() + Vec3(.6f, .3f, .6f));
        node.Add<Collider>(BoxShape{Vec3(.3f)});
        node.Add<RigidBody>();
        node.Add<TrashObj>();
    });
    return *bag.Get<TrashObj>();
}

// Being carried takes four things at once: the inventory points to the bag, the bag can't be
// interacted with, the carrying node is visible, and the bag has been moved under that node.
bool IsCarried(const TrashObj& trash) {
    return Inventory().currentTrash == &trash && !trash.isInteractable && Inventory().trashParent->IsActiveSelf() &&
           trash.GetNode().Parent() == Inventory().trashParent.Get();
}

// The reverse of being carried: the bag is back under the root, can be picked up again and has its
// collider on.
bool IsOnTheFloor(const TrashObj& trash, Robot& player) {
    return trash.isInteractable && trash.GetNode().Parent() == &player.Root() &&
           trash.GetNode().Get<Collider>()->IsEnabled();
}

}  // namespace

TEST(Inventory, ChoosingFromTheWheelSwapsTheItemInHand) {
    struct Case {
        int held, chosen, inHand;
    };
    const Case cases[] = {
        {Empty, HammerItem, HammerItem}, {HammerItem, HammerItem, Empty},  // The held item chosen again is put away.
        {HammerItem, Beer, Beer},        {Beer, Metal, Empty},             // Metal is never held up.
        {Empty, Metal, Empty},
    };
    Robot player(Carrying({.hammerCount = 1, .beerCount = 2, .metalCount = 3}));
    for (const Case& c : cases) {
        // The cases share one player, so each starts with what the last one left. The choice is
        // skipped when the wanted item is already in hand, because choosing it again would put it
        // away. The second case finds the hammer still held from the first, while the third finds
        // empty hands and draws it.
        if (Inventory().currentItemID != c.held) Choose(player, c.held);
        ASSERT_EQ(Inventory().currentItemID, c.held);
        Choose(player, c.chosen);
        EXPECT_EQ(Inventory().currentItemID, c.inHand) << c.held << " then " << c.chosen;
        // Empty hands have an entry in the list that shows too, so exactly one index is expected
        // even when nothing is held.
        EXPECT_EQ(ShownItems(), std::vector{c.inHand}) << c.held << " then " << c.chosen;
        EXPECT_FALSE(Inventory().switchingItem);
    }
}

TEST(Inventory, TheItemInHandGoesDownBeforeTheNextComesUp) {
    Robot player(Carrying({.hammerCount = 1, .beerCount = 1}));
    Choose(player, HammerItem);
    // Selected directly and not with Choose, whose wait would run past the moment to be looked at.
    Inventory().menu.selectIndex(Beer);
    player.Wait(.1f);
    const Node& hammer = *Inventory().inventoryList[HammerItem];
    EXPECT_TRUE(hammer.IsActiveSelf());
    EXPECT_EQ(hammer.Get<Animator>()->StateName(), "put away");
    EXPECT_TRUE(Inventory().switchingItem);
    // By .25 s the hammer has gone and the beer is showing; the swap must have ended by .45 s.
    player.Wait(.15f);
    EXPECT_FALSE(hammer.IsActiveSelf());
    EXPECT_TRUE(Inventory().inventoryList[Beer]->IsActiveSelf());
    player.Wait(.2f);
    EXPECT_FALSE(Inventory().switchingItem);
}

TEST(Inventory, AChoiceMadeWhileTheLastItemGoesDownIsKept) {
    Robot player(Carrying({.hammerCount = 1}));
    Choose(player, HammerItem);
    player.TapKey("tab");
    player.Press("hands");
    // The hammer is chosen while it may still be on its way down. This must count as taking it up
    // afresh, not as the second choice of a held item, which would leave the hands empty.
    Inventory().menu.selectIndex(HammerItem);
    player.Wait(.5f);
    EXPECT_EQ(Inventory().currentItemID, HammerItem);
    EXPECT_EQ(ShownItems(), std::vector{static_cast<int>(HammerItem)});
    EXPECT_FALSE(Inventory().switchingItem);
}

TEST(Inventory, CarriedTrashIsDroppedByAnySwapByTheInventoryKeyAndByTheNextBag) {
    const std::vector<std::pair<const char*, std::function<void(Robot&, TrashObj&)>>> drops{
        {"a swap", [](Robot& player, TrashObj&) { Choose(player, HammerItem); }},
        {"the inventory key",
         [](Robot& player, TrashObj&) {
             player.TapKey("tab");
             player.TapKey("escape");
         }},
        {"another bag",
         [](Robot& player, TrashObj&) {
             // The second bag must end up carried, while the checks after the drop still look at
             // the first.
             TrashObj& next = Trash(player, "second bag");
             EventManager::PlayerEvents().CollectTrash(next);
             player.Wait(.5f);
             EXPECT_TRUE(IsCarried(next));
         }},
    };
    for (const auto& [how, drop] : drops) {
        // Each way of dropping gets a fresh game, so no bag or half-done swap carries over.
        Robot player(Carrying({.hammerCount = 1}));
        Choose(player, HammerItem);
        TrashObj& bag = Trash(player, "bag");
        std::vector<const TrashObj*> dropped;
        // Listening starts before the bag is picked up. Collecting must not raise DropTrash, and
        // the drop must raise it exactly once, for this bag. The list is declared first because
        // the callback holds a reference to it and must not outlive it.
        const Subscription listening =
            EventManager::PlayerEvents().DropTrash.Subscribe([&](TrashObj& trash) { dropped.push_back(&trash); });

        EventManager::PlayerEvents().CollectTrash(bag);
        player.Wait(.5f);
        EXPECT_TRUE(IsCarried(bag)) << how;
        EXPECT_EQ(Inventory().currentItemID, Empty) << "the hammer is put away for the bag";

        drop(player, bag);
        EXPECT_TRUE(IsOnTheFloor(bag, player)) << how;
        EXPECT_EQ(dropped, std::vector<const TrashObj*>{&bag}) << how;
    }
}

TEST(Inventory, DrinkingShowsTheNextBottleUntilTheLastIsGone) {
    Robot player(Carrying({.beerCount = 2}));
    player.TapKey("tab");
    player.TapKey("escape");
    EXPECT_FALSE(Inventory().menu.slots[Beer].isLock);
    Choose(player, Beer);

    // From two bottles to one: the empty one is put away and another comes up, so the current item
    // is still Beer at the end.
    Inventory().AddBeer(-1);
    player.Wait(.1f);
    EXPECT_EQ(Inventory().inventoryList[Beer]->Get<Animator>()->StateName(), "put away");
    player.Wait(.4f);
    EXPECT_EQ(Inventory().currentItemID, Beer);
    EXPECT_NE(Inventory().inventoryList[Beer]->Get<Animator>()->StateName(), "put away") << "a fresh bottle";
    EXPECT_FALSE(Inventory().menu.slots[Beer].isLock);

    // From one bottle to none: nothing is left to bring up, so the hands become empty and the slot
    // locks.
    Inventory().AddBeer(-1);
    player.Wait(.5f);
    EXPECT_EQ(Inventory().currentItemID, Empty);
    EXPECT_EQ(Inventory().beerCount, 0);
    EXPECT_TRUE(Inventory().menu.slots[Beer].isLock);
}

TEST(Inventory, SellingMetalPaysTwentyAPieceAndSaysSo) {
    Robot player(Carrying({.metalCount = 7}).Cash(1'000));
    // Seven pieces at 20 make 140, which takes the cash from 1000 to 1140.
    Inventory().SellAllMetal();
    EXPECT_EQ(player.Cash(), 1'140);
    EXPECT_TRUE(player.Reads("Sold 7 pieces of scrap for 140 $"));
    EXPECT_EQ(Inventory().metalCount, 0);
    EXPECT_TRUE(Inventory().menu.slots[Metal].isLock);

    player.Wait(4);
    // With no metal left, a sale must leave the cash alone and show a different message.
    Inventory().SellAllMetal();
    EXPECT_EQ(player.Cash(), 1'140);
    EXPECT_TRUE(player.Reads("no scrap metal"));

    // Called without a number, it adds one piece, and that is enough to unlock the slot again.
    Inventory().AddMetal();
    EXPECT_FALSE(Inventory().menu.slots[Metal].isLock);
    EXPECT_EQ(Inventory().metalCount, 1);
}

TEST(Inventory, AnAuctionTicketIsBoughtOnceAndOnlyWithTheCash) {
    Robot player(SavedGame().Cash(500));
    // The result tells the cases apart: 2 when the cash is short, 1 when the ticket is bought, 0
    // when one is already owned. From 500, the price of 600 is refused and 300 is paid, leaving
    // 200. The offer at 100 could be paid but takes nothing, because the ticket is already there.
    EXPECT_EQ(Inventory().AddAuctionTicket(600), 2);
    EXPECT_FALSE(Inventory().IsHaveAnAuctionTicket());
    EXPECT_EQ(Inventory().AddAuctionTicket(300), 1);
    EXPECT_TRUE(Inventory().IsHaveAnAuctionTicket());
    EXPECT_EQ(Inventory().AddAuctionTicket(100), 0);
    EXPECT_EQ(player.Cash(), 200);
    Inventory().RemoveAuctionTicket();
    EXPECT_FALSE(Inventory().IsHaveAnAuctionTicket());
}

TEST(Inventory, ASavedGameComesBackWithEmptyHandsAndEveryCount) {
    const InventorySaveData counts{
        .tabletCount = 1, .hammerCount = 1, .beerCount = 3, .metalCount = 2, .lockPickCount = 4, .auctionTicket = 1};
    Robot player(Carrying(counts));
    Choose(player, HammerItem);
    // Takes the live count to 4 while the starting save says 3, so a 4 after loading must have
    // been written on the way out. The hammer, in hand when the game is left, must not come back
    // in hand.
    Inventory().AddBeer(1);
    player.QuitAndStartAgain();
    player.ContinueGame();

    EXPECT_EQ(Inventory().currentItemID, Empty);
    EXPECT_EQ(ShownItems(), std::vector{static_cast<int>(Empty)});
    // The loaded block and the live counts are separate fields, and both must hold the new number
    // of beers.
    const InventorySaveData& loaded = Inventory().data;
    EXPECT_EQ(std::tuple(Inventory().tabletCount, Inventory().hammerCount, Inventory().beerCount,
                         Inventory().metalCount, Inventory().lockPickCount, Inventory().auctionTicket),
              std::tuple(1, 1, 4, 2, 4, 1));
    EXPECT_EQ(loaded.beerCount, 4);
}

}  // namespace forecourt
