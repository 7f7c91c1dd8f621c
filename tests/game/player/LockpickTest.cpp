/*
 * Works a lock pick in a small scene of its own. Holding the left button presses the pick at its
 * current angle: enough time inside the window opens the lock, while time outside wears the pick
 * until it snaps and a spare takes its place. A test sets the angle and the window first, then
 * presses and lets time run, and reads the controller's state and the inventory's count of picks.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/player/LockpickController.h"
#include "game/player/PlayerInventory.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A lock-pick item on its own, with the inventory that counts the picks.
struct Lock {
    // Declared first because the two pointers below point into its scene and are valid only as
    // long as it lives.
    Rig rig;
    PlayerInventory* inventory = nullptr;
    LockpickController* pick = nullptr;

    // The number counts the spares, not the pick already in the lock: with 0 there is still one
    // pick to break.
    explicit Lock(int picks) {
        rig.Root().AddChild("player", [&](Node& node) {
            inventory = &node.Add<PlayerInventory>();
            inventory->lockPickCount = picks;
            inventory->currentItemID = PlayerInventory::LockPick;
        });
        rig.Root().AddChild("lock pick", [&](Node& node) {
            pick = &node.Add<LockpickController>();
            pick->inventory = *inventory;
            // With a health of 1, a pick lasts about a second of wear. The lock opens after .8 s
            // inside the window.
            pick->LockpickHealth = 1;
            pick->foundRightTime = .8f;
            Node& pivot = node.AddChild("pivot");
            pick->lockPickRotater = pivot;
            pick->waitLockPickPos = pivot.AddChild("wait", {0, 0, -.1f});
            pick->defaultLockPickPos = pivot.AddChild("rest", {0, 0, -.01f});
            pick->pressLockPickPos = pivot.AddChild("pressed");
            Node& lockPick = pivot.AddChild("pick");
            pick->lockPick = lockPick;
            pick->lockPickBody = lockPick.AddChild("body");
            pick->lockPickRagdoll = {lockPick.AddChild("tip"), lockPick.AddChild("grip")};
        });
        rig.Run(.5f);  // The first pick slides in.
    }

    /// Puts the window round the pick or well away from it, however far it jitters.
    void WindowAt(float from, float to) { pick->minValue = from, pick->maxValue = to; }
    // Returns with the button still down, so a test can look at the pick in the middle of a press.
    // Release must follow before another press can begin.
    void Press(float seconds) {
        Input::Push(input::ControlChanged{std::string(Input::leftButton), 1});
        rig.Run(seconds);
    }
    void Release() {
        Input::Push(input::ControlChanged{std::string(Input::leftButton), 0});
        rig.Run(.4f);
    }
    // A snapped pick hides its whole body and shows the loose pieces; the first piece stands for
    // both.
    bool IsBroken() const { return !pick->lockPickBody->IsActiveSelf() && pick->lockPickRagdoll[0]->IsActiveSelf(); }
};

TEST(LockPicking, TheWindowLiesWithinAFullTurn) {
    // The window starts at r if it fits below 360, as 340 does with 340 to 360. Otherwise it
    // starts two widths lower: 350 + 20 is past the turn, so it becomes 310 to 330.
    const struct {
        int r;
        float min, max;
    } cases[] = {{350, 310, 330}, {340, 340, 360}, {0, 0, 20}, {341, 301, 321}, {200, 200, 220}};
    for (const auto& [r, min, max] : cases)
        EXPECT_EQ(LockpickController::WindowFor(r, 20), (LockpickController::Window{min, max})) << r;
}

TEST(LockPicking, TheWindowsEdgesAreOutside) {
    const struct {
        float angle;
        bool inside;
    } cases[] = {{310, false}, {330, false}, {310.01f, true}, {329.99f, true}, {320, true}, {0, false}};
    for (const auto& [angle, inside] : cases) EXPECT_EQ(LockpickController::IsInside(angle, 310, 330), inside) << angle;
}

TEST(LockPicking, HeldInsideTheWindowTheLockOpensAndThePickIsNotWorn) {
    Lock lock(3);
    lock.pick->SetRotateValue(100);
    lock.WindowAt(95, 135);
    // The time inside starts again at each press.
    lock.Press(.15f + .6f);
    // The first press spends .6 s inside, short of the .8 s needed, so the lock stays shut. The
    // second, with .85 s, is long enough by itself.
    lock.Release();
    EXPECT_TRUE(lock.pick->isController);
    lock.pick->SetRotateValue(100);
    lock.Press(.15f + .85f);
    EXPECT_FALSE(lock.pick->isController);
    EXPECT_EQ(lock.pick->tmpHealth, 1);
    EXPECT_EQ(lock.inventory->lockPickCount, 3);
    // Once the lock is open the item is put away, even though three spares remain.
    lock.rig.Run(1);
    EXPECT_EQ(lock.inventory->currentItemID, PlayerInventory::Empty);
}

TEST(LockPicking, WearOutsideTheWindowAddsUpOverPressesUntilThePickSnaps) {
    Lock lock(3);
    lock.pick->SetRotateValue(100);
    lock.WindowAt(300, 320);
    // The first .15 s of a press is not counted as wear, so .6 s takes the health from 1 to about
    // .4. The next press adds .5 s, 1.1 s in all, and the pick snaps.
    lock.Press(.15f + .6f);
    lock.Release();
    EXPECT_NEAR(lock.pick->tmpHealth, .4f, .05f);
    EXPECT_FALSE(lock.IsBroken());
    lock.Press(.15f + .5f);
    EXPECT_TRUE(lock.IsBroken());
    // The spare is taken from the count at the moment of the snap, before the button is let go.
    EXPECT_EQ(lock.inventory->lockPickCount, 2);
    lock.Release();
    lock.rig.Run(1);
    // The next pick has come, whole and unworn, and the item is still in hand.
    EXPECT_FALSE(lock.IsBroken());
    EXPECT_TRUE(lock.pick->isController);
    EXPECT_EQ(lock.pick->tmpHealth, 1);
    EXPECT_EQ(lock.inventory->currentItemID, PlayerInventory::LockPick);
}

TEST(LockPicking, TheLastPickSnappingPutsTheItemAway) {
    Lock lock(0);
    lock.pick->SetRotateValue(100);
    lock.WindowAt(300, 320);
    lock.Press(.15f + 1.1f);
    EXPECT_TRUE(lock.IsBroken());
    // With no spare to take, the count must stay at 0 and not go below it.
    EXPECT_EQ(lock.inventory->lockPickCount, 0);
    lock.Release();
    lock.rig.Run(1);
    EXPECT_EQ(lock.inventory->currentItemID, PlayerInventory::Empty);
}

}  // namespace
}  // namespace forecourt
