#include <span>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "game/cars/Car.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/EventManager.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/PartRegistry.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

/// Where the shop shows that kind, as the category tab and the tile to press.
std::pair<std::string, std::string> ShopTile(const BuildingMenu& shop, std::string_view identifier) {
    for (std::size_t category = 0; category < shop.categories.size(); ++category) {
        const auto& items = shop.categories[category].items;
        const auto found = std::ranges::find(items, identifier, &BuildingMenu::Item::part);
        if (found != items.end())
            return {fmt::format("category {}", category), fmt::format("item {}", found - items.begin())};
    }
    ADD_FAILURE() << identifier << " is not for sale";
    return {};
}

/// The strip of the plot east of the office, three cells long, where the car stands. The office's side wall closes
/// most of its west side; the rest is built round the car. Seen from the street, the car hides the ground under and
/// behind it, so the cells are pointed at beside it, and the long side, nearer the camera, is built last.
const Vec3 cells[] = {{10.2f, 0, -3}, {10.2f, 0, 0}, {10.2f, 0, 3}};
const Vec3 sides[] = {{9, 0, -4.5f}, {7.5f, 0, -3}, {9, 0, 4.5f}, {10.5f, 0, -3}, {10.5f, 0, 0}, {10.5f, 0, 3}};
/// The way in, towards the lot, which the buyers walk round the office to.
const Vec3 gap = sides[2];

bool IsWithinTheWalls(Vec3 point) {
    const Vec3 at = point - plan::InOffice({});
    return at.x > 7.6f && at.x < 10.4f && at.z > -4.4f && at.z < 4.4f;
}

bool IsInTheDoorway(Vec3 point) {
    const Vec3 at = point - plan::InOffice(gap);
    return std::abs(at.x) < .8f && std::abs(at.z) < .3f;
}

void EnterEditMode(Robot& player) {
    player.WalkToAndUse("office computer");
    player.Press("build");
    player.WaitUntil("edit mode", [] { return OfficeUpgradeManager::Instance()->isEditMode; });
    // Past the east side of the office, whose roof hides it from where the camera starts.
    player.Hold("<Keyboard>/a");
    player.Wait(.8f);
    player.Release("<Keyboard>/a");
    player.Wait(1);
}

void LeaveEditMode(Robot& player) {
    player.Press("leave edit mode");
    player.WaitUntil("the walk again", [] { return !OfficeUpgradeManager::Instance()->isEditMode; }, 3);
    // The view glides back behind the eyes.
    player.Wait(1);
}

/// Picks the kind in the shop and sets one down at each point, where it shows green.
void Build(Robot& player, std::string_view identifier, std::span<const Vec3> points) {
    const OfficeUpgradeManager& editor = *OfficeUpgradeManager::Instance();
    const BuildingPlacer& placer = *BuildingPlacer::Instance();
    const auto [category, item] = ShopTile(*editor.buildingMenu, identifier);
    // The open category's tab is marked, and takes no press.
    if (player.CanPress(category)) player.Press(category);
    player.Press(item);
    for (const Vec3& point : points) {
        player.PointAt(plan::InOffice(point) + Vec3(0, .05f, 0));
        player.WaitUntil(
            fmt::format("the {} to fit at {}, {}", identifier, point.x, point.z),
            [&] { return placer.HasPreview() && placer.CanPlace(); }, 3);
        player.Tap(std::string(Input::leftButton));
        player.Wait(.5f);
    }
    // Nothing more of it in hand, and the shop back.
    player.TapKey("escape");
}

}  // namespace

TEST(Play, WalledInCar) {
    Robot player(SavedGame()
                     .Cash(20'000)
                     .Clock(8)
                     .OwnedCar("Honrda Viciv", plan::InOffice({9, 0, 2}))
                     .At(plan::InOffice({-3, 0, 3.5f})));
    const auto car = [] { return TheOffice().allCars.front(); };
    player.Wait(1);
    ASSERT_TRUE(car()->carStates.inGarage) << "a car on the office's plot is in the garage";
    EXPECT_FALSE(player.Shows("reach warning"));

    EnterEditMode(player);
    Build(player, "foundation", cells);
    Build(player, "wall", sides);
    EXPECT_FALSE(player.Shows("reach warning")) << "the warning keeps off the editor";
    LeaveEditMode(player);

    const std::string name = car()->carData.GetName();
    player.WaitUntil("the warning", [&] { return player.Shows("reach warning"); }, 3);
    EXPECT_TRUE(player.Reads(name + "\n is out of reach"));
    // And so it is when the game is taken up again.
    player.RestartGame();
    player.WaitUntil("the warning again", [&] { return player.Shows("reach warning"); }, 3);

    // The wall towards the lot becomes a door.
    EnterEditMode(player);
    player.Press("remove parts");
    player.ClickAt(plan::InOffice(gap) + Vec3(0, 1.7f, 0));
    player.Wait(.5f);
    player.TapKey("escape");
    Build(player, "doorway", {&gap, 1});
    LeaveEditMode(player);
    player.WaitUntil("the warning goes", [&] { return !player.Shows("reach warning"); }, 3);

    // On sale, and the office opened for buyers.
    player.WalkToAndUse("office computer");
    player.Press("site");
    EXPECT_TRUE(player.Reads("In the garage"));
    player.Press("car 0");
    player.Press("price");
    player.Type("9000");
    player.Press("post");
    ASSERT_TRUE(car()->carStates.isSelling);
    player.TapKey("escape");
    player.TapKey("escape");
    player.WalkToAndUse("open board");
    ASSERT_TRUE(TheOffice().isOpen);

    player.WaitUntil("a buyer comes", [] { return !CustomerManager::Instance()->customers.empty(); }, 900);
    const Ref<Customer> buyer = CustomerManager::Instance()->customers.front();
    bool cameThroughTheDoor = false;
    player.WaitUntil(
        "the buyer waits at the car",
        [&] {
            cameThroughTheDoor |= IsInTheDoorway(buyer->GetNode().Position());
            return buyer->isInteractable;
        },
        120);
    EXPECT_TRUE(cameThroughTheDoor);
    EXPECT_TRUE(IsWithinTheWalls(buyer->GetNode().Position())) << "the buyer waits beside the car, not outside a wall";
}

}  // namespace forecourt
