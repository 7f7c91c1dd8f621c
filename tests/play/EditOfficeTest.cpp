/*
 * Walks one session of the office editor from start to end: a foundation and a wall are bought,
 * the wall is moved and then sold, the sign is renamed and the editor is left. The steps depend on
 * each other, since the wall needs the new foundation and each later step handles that same wall.
 * After every purchase, move and sale the player's cash is compared with a sum worked out from the
 * shop's own prices, so a change of price does not break the test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputManager.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/PartRegistry.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Parts in any state other than Placed are left out, so a preview still being moved about is not
// counted. The list is a snapshot: call again after each edit.
std::vector<BuildingPart*> Placed(std::string_view identifier) {
    std::vector<BuildingPart*> found;
    for (const Ref<BuildingPart>& part : PartRegistry::Instance()->Parts())
        if (part && part->Identifier() == identifier && part->state == PartState::Placed) found.push_back(part.Get());
    return found;
}

// Gives null when no wall is near, which the test uses to prove that a spot is empty. The
// tolerance of .3 cannot mix up the two edges used below, which lie 3 apart in the office's space.
BuildingPart* WallAt(Vec3 point) {
    for (BuildingPart* wall : Placed("wall"))
        if (glm::distance(wall->GetNode().Position(), point) < .3f) return wall;
    return nullptr;
}

/// Where the shop shows that kind in its first category.
std::string ItemOf(const BuildingMenu& shop, std::string_view identifier) {
    // The name is the position in the list, so the first item is "item 0". An identifier that is
    // not there gives the size of the list, one past the last item.
    const auto& items = shop.categories[0].items;
    const auto found = std::ranges::find(items, identifier, &BuildingMenu::Item::part);
    return fmt::format("item {}", found - items.begin());
}

}  // namespace

TEST(Play, EditTheOffice) {
    Robot player(SavedGame().Cash(5'000).Clock(9).At(plan::InOffice({-3, 0, 3.5f})));
    const OfficeUpgradeManager& editor = *OfficeUpgradeManager::Instance();
    const BuildingPlacer& placer = *BuildingPlacer::Instance();
    player.WalkToAndUse("office computer");
    player.Press("build");
    player.WaitUntil("edit mode", [&] { return editor.isEditMode; });
    player.Wait(1);

    // Over the strip of land west of the office, which the office hides from where the camera starts.
    player.Hold("<Keyboard>/d");
    player.Wait(.8f);
    player.Release("<Keyboard>/d");
    player.Wait(1);

    // A foundation there, and a wall from the shop on its front edge, each set down where it shows green.
    const BuildingMenu& shop = *editor.buildingMenu;
    const BuildingMenu::Item& wall = *shop.FindItem("wall");
    // Worked out before the purchase: this is what must be left once the foundation is paid for,
    // and the later checks start from it.
    const double cash = player.Cash() - shop.FindItem("foundation")->buyPrice;
    const Node& officeSpace = *editor.officeParts;
    // The office may already stand on foundations, so the test looks for one more than before
    // instead of a fixed number.
    const std::size_t foundations = Placed("foundation").size();
    player.Press(ItemOf(shop, "foundation"));
    player.PointAt(officeSpace.ToWorld({-9, 0, 3}));
    // CanPlace is asked only once there is a preview to ask about.
    player.WaitUntil("the foundation to fit", [&] { return placer.HasPreview() && placer.CanPlace(); }, 3);
    player.Tap(std::string(Input::leftButton));
    player.Wait(.5f);
    ASSERT_EQ(Placed("foundation").size(), foundations + 1);
    // Escape is tapped between one tool and the next. The cash is checked after it, so letting go
    // of the tool must neither cost nor refund anything.
    player.TapKey("escape");
    ASSERT_DOUBLE_EQ(player.Cash(), cash);

    // The foundation's centre is at z = 3, so these are its two edges, 1.5 to either side.
    const std::vector<Vec3> edges = {officeSpace.ToWorld({-9, 0, 4.5f}), officeSpace.ToWorld({-9, 0, 1.5f})};
    // Chosen by number, so the wall has to be the first item on show; with another part there,
    // WallAt would find nothing below.
    player.Press("item 0");
    player.PointAt(edges[0] + Vec3(0, .05f, 0));
    player.WaitUntil("the wall to fit", [&] { return placer.HasPreview() && placer.CanPlace(); }, 3);
    player.Tap(std::string(Input::leftButton));
    player.Wait(.5f);
    ASSERT_NE(WallAt(edges[0]), nullptr) << "the wall stands where it was shown";
    EXPECT_DOUBLE_EQ(player.Cash(), cash - wall.buyPrice);

    // Moved along the roof, for nothing.
    player.TapKey("escape");
    player.Press("move parts");
    // Aimed 1.7 up to hit the body of the standing wall, whereas placing aims just above the
    // foundation.
    player.ClickAt(edges[0] + Vec3(0, 1.7f, 0));
    player.WaitUntil("the wall in hand", [&] { return placer.HasPreview(); }, 3);
    player.PointAt(edges[1] + Vec3(0, .05f, 0));
    player.WaitUntil("the wall to fit there", [&] { return placer.CanPlace(); }, 3);
    player.Tap(std::string(Input::leftButton));
    player.Wait(.5f);
    // The old spot must be empty as well as the new one filled, or the wall was copied and not
    // moved.
    EXPECT_EQ(WallAt(edges[0]), nullptr);
    ASSERT_NE(WallAt(edges[1]), nullptr);
    EXPECT_DOUBLE_EQ(player.Cash(), cash - wall.buyPrice);

    // Taken away again, for its sell price.
    player.Press("remove parts");
    player.ClickAt(edges[1] + Vec3(0, 1.7f, 0));
    player.Wait(.5f);
    EXPECT_EQ(WallAt(edges[1]), nullptr);
    EXPECT_DOUBLE_EQ(player.Cash(), cash - wall.buyPrice + wall.sellPrice);

    // A new name over the door, and out of edit mode by the way back.
    player.TapKey("escape");
    player.Press("sign tab");
    player.Press("sign name");
    // Enough taps to clear a name of up to 24 characters; further ones on an empty field have to
    // do nothing.
    for (int letter = 0; letter < 24; ++letter) player.TapKey("backspace");
    player.Type("Ridge Autos");
    player.Press("update sign");
    EXPECT_EQ(EventManager::OfficeEvents().Office()->officeName, "Ridge Autos");
    EXPECT_TRUE(player.Shows("build panel")) << "the sign paid for, the editor goes back to building";
    EXPECT_FALSE(player.Shows("sign panel"));
    player.Press("leave edit mode");
    player.WaitUntil("the walk again", [&] { return !editor.isEditMode; }, 3);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

}  // namespace forecourt
