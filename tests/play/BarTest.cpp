/*
 * Follows one evening from the first beer through the faint and the waking to a seat on a stool.
 * It is a single test because each stage needs the state left by the one before. The walker's node
 * is the main signal: it is inactive both while fainted and while seated, so the helpers for the
 * inventory and the drunkenness search from the scene root.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/bar/DrunkManager.h"
#include "game/bar/FaintingManager.h"
#include "game/bar/RedBar.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheBar(Vec3 point) { return plan::origin + plan::bar.ToTown(point); }
/// Also while the walker, who carries it, lies on the ground.
const PlayerInventory& Inventory() { return *Scenes::Root().GetInChildren<PlayerInventory>(); }
const Node& Walker() { return *EventManager::PlayerEvents().Player; }
const DrunkManager& Drunkenness() { return *Scenes::Root().GetInChildren<DrunkManager>(); }
const VirtualCamera& Eyes() { return *Scenes::Root().At("Eyes").Get<VirtualCamera>(); }

TEST(Play, DrinkAndFaint) {
    constexpr int beerPrice = 3, beers = 4;
    Robot player(SavedGame().Cash(100).Day(2).Clock(18).At(InTheBar({-3, 0, -1.5f})));

    player.WalkToAndUse("barman");
    // Starts at 1 because the walk to the barman has already bought a beer. Four beers at 3 each
    // leave 88 of the 100.
    for (int more = 1; more < beers; ++more) {
        player.Wait(.5f);
        player.Use("barman");
    }
    player.Wait(.5f);
    EXPECT_EQ(Inventory().beerCount, beers);
    EXPECT_EQ(player.Cash(), 100 - beers * beerPrice);
    EXPECT_TRUE(player.Reads("A cold beer for you"));

    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("beer");
    // The beer must be the current item and the switch finished before the button goes down to
    // drink.
    player.WaitUntil("the beer in hand",
                     [] { return Inventory().currentItemID == PlayerInventory::Beer && !Inventory().switchingItem; });
    EXPECT_TRUE(player.Shows("beer gauge"));

    // Held through the swaying until the faint, so that the drinking goes on without a break.
    player.Hold("<Mouse>/leftButton");
    player.WaitUntil("the view to sway", [] { return Eyes().noise.amplitude > 2 && Eyes().roll != 0; }, 8);
    EXPECT_TRUE(Drunkenness().isDrunk);
    player.WaitUntil("the faint", [] { return !Walker().IsActiveSelf(); }, 30);
    player.Release("<Mouse>/leftButton");
    EXPECT_LT(Inventory().beerCount, beers);

    const Vec3 down = player.Position();
    player.Hold("<Keyboard>/w");
    player.Wait(2);
    player.Release("<Keyboard>/w");
    EXPECT_LT(glm::distance(player.Position(), down), .01f) << "walks while fainted";

    player.WaitUntil("waking up", [] { return Walker().IsActiveSelf(); }, 8);
    // Any of the manager's points will do for the waking place, within .3.
    const auto& spots = Scenes::Root().GetInChildren<FaintingManager>()->points;
    EXPECT_TRUE(std::ranges::any_of(spots, [&](const Ref<Node>& spot) {
        return glm::distance(Flat(spot->Position()), Flat(player.Position())) < .3f;
    }));
    // Waking does not sober the player up; the stool is reached while still drunk.
    EXPECT_GT(Drunkenness().drunkValue, 95);
    EXPECT_TRUE(player.Shows("drunk vignette"));

    // Back in the bar, on a free stool, and up again.
    const RedBar& bar = *Scenes::Root().GetInChildren<RedBar>();
    const auto free =
        std::ranges::find_if(bar.chairs, [](const Ref<BarChair>& chair) { return chair->isInteractable; });
    // Without a free stool the test ends here, before the iterator is dereferenced.
    ASSERT_NE(free, bar.chairs.end());
    player.WalkToAndUse((*free)->GetNode());
    player.Wait(.5f);
    EXPECT_TRUE((*free)->onInteract);
    EXPECT_FALSE(Walker().IsActiveSelf());
    EXPECT_TRUE((*free)->cam->IsActiveSelf());
    // The mouse looks round the room from the stool, but not right behind.
    const Node& seatView = *(*free)->cam;
    // The yaw before the push, as the turn is judged by the difference.
    const float along = seatView.LocalEuler().y;
    Input::Push(input::PointerMovedBy{{200, 0}});
    player.Wait(.5f);
    EXPECT_GT(DeltaAngle(along, seatView.LocalEuler().y), 20);
    // A push of 200 turned the view by more than 20, so at that rate these 8,000 would take it
    // round more than twice. It has to stop at 120 instead.
    for (int shove = 0; shove < 10; ++shove) {
        Input::Push(input::PointerMovedBy{{800, 0}});
        player.Wait(.1f);
    }
    EXPECT_NEAR(DeltaAngle(0, seatView.LocalEuler().y), 120, 1);
    // Getting up must undo all three changes: the stool's use, the hidden walker and the stool's
    // camera.
    player.TapKey("e");
    player.Wait(.5f);
    EXPECT_FALSE((*free)->onInteract);
    EXPECT_TRUE(Walker().IsActiveSelf());
    EXPECT_FALSE((*free)->cam->IsActiveSelf());
}

}  // namespace
}  // namespace forecourt
