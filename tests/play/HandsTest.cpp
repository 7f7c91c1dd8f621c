/*
 * Takes the hammer from the item wheel and puts it away again by mouse, keys, gamepad and touch.
 * Both tests start from a save that owns one hammer, and each runs as a single session in which
 * every step relies on what the one before left in hand. Changing items takes time, so the tests
 * wait for Holds to report the new item before they go on.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/Hammer.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"
#include "support/ItemInHand.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }
// The hammer's node stays in its inventoryList slot while the hands are empty, so a test can still
// ask whether it is active after it was put away.
const Node& HammerInHand() { return *Inventory().inventoryList[PlayerInventory::HammerItem]; }
std::string_view HammerMove() { return HammerInHand().Get<Animator>()->StateName(); }

void OpenTheWheel(Robot& player) {
    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
}

}  // namespace

TEST(Play, TakesTheHammerFromTheWheelSwingsItAndPutsItAway) {
    SavedGame game = SavedGame().At(plan::InOffice({-3, 0, 3.5f}));
    game.data.inventorySave.hammerCount = 1;
    Robot player(game);
    EXPECT_TRUE(Holds(PlayerInventory::Empty));

    OpenTheWheel(player);
    EXPECT_EQ(UI_Manager::Instance()->GetState(), UI_Manager::State::CirclePanel);
    // Nothing in the wheel is pointed at yet, so no item name is on show; the left arrow brings it
    // up further down.
    EXPECT_FALSE(player.Reads("Hammer"));
    player.Press("hammer");
    EXPECT_FALSE(player.Shows("item wheel"));
    player.WaitUntil("the hammer in hand", [] { return Holds(PlayerInventory::HammerItem); });

    // A second click during the swing does not start another.
    player.Wait(.5f);
    player.Tap("<Mouse>/leftButton");
    // Long enough for the swing to have begun and short enough to still be inside it, so the
    // second click lands during the swing.
    player.Wait(.3f);
    ASSERT_TRUE(Inventory().hammer->isAttack);
    // Copied into a string because HammerMove returns only a view.
    const std::string swing(HammerMove());
    EXPECT_TRUE(swing == "swing down" || swing == "swing across") << swing;
    player.Tap("<Mouse>/leftButton");
    player.WaitUntil("the end of the swing", [] { return !Inventory().hammer->isAttack; }, 2);
    // A swing started by the second click would show here as a state other than "held".
    player.Wait(.2f);
    EXPECT_EQ(HammerMove(), "held");

    player.TapKey("q");
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    EXPECT_FALSE(HammerInHand().IsActiveSelf());

    // With the keys: the arrow that points at the hammer's sector, and Enter.
    OpenTheWheel(player);
    player.Hold("<Keyboard>/leftArrow");
    player.Wait(.1f);
    EXPECT_TRUE(player.Reads("Hammer"));
    // Enter comes before the arrow is released, so the hammer's sector is still pointed at when
    // the choice is made.
    player.TapKey("enter");
    player.Release("<Keyboard>/leftArrow");
    player.WaitUntil("the hammer in hand", [] { return Holds(PlayerInventory::HammerItem); });

    // With a pad: its start button, the stick pushed up to empty hands, and the south button.
    player.Tap("<Gamepad>/start");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Hold("<Gamepad>/leftStick/y", 1);
    player.Wait(.1f);
    player.Tap("<Gamepad>/buttonSouth");
    player.Release("<Gamepad>/leftStick/y");
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });

    // Choosing the held item again puts it away.
    OpenTheWheel(player);
    player.Press("hammer");
    player.WaitUntil("the hammer in hand", [] { return Holds(PlayerInventory::HammerItem); });
    OpenTheWheel(player);
    player.Press("hammer");
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
}

TEST(Play, OnATouchScreenTheWheelAndTheHammerWorkByButtons) {
    SavedGame game = SavedGame().At(plan::InOffice({-3, 0, 3.5f}));
    game.data.inventorySave.hammerCount = 1;
    Robot player(game);
    // Set before the first press, so that the whole test is played by touch.
    player.hand = Robot::Hand::Finger;
    player.Press("items");
    EXPECT_TRUE(player.Shows("item wheel")) << "the tap that opened it chose nothing";
    player.Press("hammer");
    player.WaitUntil("the hammer in hand", [] { return Holds(PlayerInventory::HammerItem); });

    player.Press("swing hammer");
    EXPECT_TRUE(Inventory().hammer->isAttack);
    // The wheel is opened without waiting for isAttack to clear, so the hammer is put away without
    // a check that its swing has ended.
    player.Press("items");
    player.Press("hands");
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    // The swing button belongs to the hammer in hand and has to go when the hands are empty.
    EXPECT_FALSE(player.Shows("swing hammer"));
}

}  // namespace forecourt
