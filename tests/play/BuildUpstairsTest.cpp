#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/models/office/OfficeParts.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Office.h"
#include "game/office/OfficeElevator.h"
#include "game/office/OfficeUpgradeManager.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/PartRegistry.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float storey = office::storeyPitch;
/// Where the car lift stands, in the office's space.
constexpr Vec3 liftAt{-16.5f, 0, 3};

/// What the robot builds west of the office, in the office's space: two cells of ground floor walled at the back
/// and a storey over them, the stairs up to it from the front, and the car lift beside them.
struct Piece {
    std::string identifier;
    /// Where it stands, and where the robot points to set it there.
    Vec3 at, aim;
};
const Piece pieces[] = {
    {"foundation", {-12, 0, 0}, {-12, 0, 0}},
    {"foundation", {-12, 0, -3}, {-12, 0, -3}},
    // On the back edge of the second foundation; its inside then holds up the aim for the floor over it.
    {"wall", {-12, 0, -4.5f}, {-12, .05f, -4.2f}},
    {"floor", {-12, storey, -3}, {-12, 2.8f, -4.39f}},
    // Against the front of the floor just laid.
    {"floor", {-12, storey, 0}, {-12, storey - .1f, -1.49f}},
    {"Stairs", {-12, 0, 4.5f}, {-12, 0, 4.5f}},
    {"Elevator 2x3", liftAt, liftAt},
    {"wall", {-12, storey, -4.5f}, {-12, storey + .05f, -4.2f}},
    {"wall", {-13.5f, storey, -3}, {-13.2f, storey + .05f, -3}},
    {"wall", {-10.5f, storey, -3}, {-10.8f, storey + .05f, -3}},
    {"railing", {-13.5f, storey, 0}, {-13.2f, storey + .05f, 0}},
    {"railing", {-10.5f, storey, 0}, {-10.8f, storey + .05f, 0}},
};

BuildingPart* PlacedAt(std::string_view identifier, Vec3 at) {
    const Node& space = *OfficeUpgradeManager::Instance()->officeParts;
    for (const Ref<BuildingPart>& part : PartRegistry::Instance()->Parts())
        if (part && part->Identifier() == identifier && part->state == PartState::Placed &&
            glm::distance(space.ToLocal(part->GetNode().Position()), at) < .05f)
            return part.Get();
    return nullptr;
}

const OfficeElevator& TheLift() { return *PlacedAt("Elevator 2x3", liftAt)->GetNode().Get<OfficeElevator>(); }
int LiftFloor() { return TheLift().floor; }

/// The shop's category and slot of a kind.
std::pair<int, int> ShelfOf(const BuildingMenu& shop, std::string_view identifier) {
    for (int category = 0; category < std::ssize(shop.categories); ++category) {
        const auto& items = shop.categories[category].items;
        const auto found = std::ranges::find(items, identifier, &BuildingMenu::Item::part);
        if (found != items.end()) return {category, static_cast<int>(found - items.begin())};
    }
    return {-1, -1};
}

/// Each piece stands where it was set down.
void ExpectEveryPieceStands() {
    for (const Piece& piece : pieces)
        EXPECT_NE(PlacedAt(piece.identifier, piece.at), nullptr)
            << piece.identifier << " at " << piece.at.x << ", " << piece.at.y << ", " << piece.at.z;
}

}  // namespace

TEST(Play, BuildUpstairs) {
    // The plot beside the office is the player's, and so is a car on the lot in front of it.
    Robot player(SavedGame()
                     .Cash(90'000)
                     .Clock(9)
                     .OfficeLevel(1)
                     .OwnedCar("Honrda Viciv", plan::InOffice({-15, 0, 16}), plan::south)
                     .At(plan::InOffice({-3, 0, 3.5f})));
    const OfficeUpgradeManager& editor = *OfficeUpgradeManager::Instance();
    const BuildingPlacer& placer = *BuildingPlacer::Instance();
    const BuildingMenu& shop = *editor.buildingMenu;

    player.WalkToAndUse("office computer");
    player.Press("build");
    player.WaitUntil("edit mode", [&] { return editor.isEditMode; });
    player.Wait(1);

    // The stairs and the lift are unlocked by a video each.
    player.Press("category 3");
    for (const int item : {0, 1}) {
        player.Press(fmt::format("item video {}", item));
        player.WatchVideo();
        // The next video takes a moment to come.
        player.Wait(3);
    }

    // Over the land west of the office.
    for (const auto& [key, seconds] : {std::pair{"d", .8f}, {"space", .5f}}) {
        player.Hold(fmt::format("<Keyboard>/{}", key));
        player.Wait(seconds);
        player.Release(fmt::format("<Keyboard>/{}", key));
    }
    player.Wait(1);

    const Node& officeSpace = *editor.officeParts;
    int shownCategory = 3;
    for (const Piece& piece : pieces) {
        const auto [category, item] = ShelfOf(shop, piece.identifier);
        const double cash = player.Cash() - shop.FindItem(piece.identifier)->buyPrice;
        if (category != std::exchange(shownCategory, category)) player.Press(fmt::format("category {}", category));
        player.Press(fmt::format("item {}", item));
        player.PointAt(officeSpace.ToWorld(piece.aim));
        player.WaitUntil(
            fmt::format("the {} to fit", piece.identifier), [&] { return placer.HasPreview() && placer.CanPlace(); },
            3);
        player.Tap(std::string(Input::leftButton));
        player.Wait(.5f);
        ASSERT_NE(PlacedAt(piece.identifier, piece.at), nullptr) << piece.identifier << " stands where it was shown";
        EXPECT_DOUBLE_EQ(player.Cash(), cash) << piece.identifier << " is paid";
        // The shop takes the next of a kind in hand, while there is the cash for it.
        if (placer.HasPreview()) player.TapKey("escape");
    }
    ExpectEveryPieceStands();
    player.Press("leave edit mode");
    player.WaitUntil("the walk again", [&] { return !editor.isEditMode; }, 3);

    // Onto the lift's east platform, nose first; then off it, to send the car up from in front of the buttons.
    Car& car = *EventManager::OfficeEvents().Office()->allCars.front();
    const float platform = liftAt.x + 1.45f;
    player.GetInto(car);
    player.DriveThrough({plan::InOffice({platform, 0, 12})}, 10);
    player.DriveTo(plan::InOffice({platform, 0, liftAt.z}), 6, 1);
    player.GetOut();
    player.WalkTo(plan::InOffice({liftAt.x + 2.9f, 0, 9.3f}));
    player.Use("elevator up");
    player.WaitUntil("the lift to rise", [] { return LiftFloor() == 1 && !TheLift().inUsage; }, 10);
    player.Wait(1);
    const Vec3 upstairs = car.GetNode().Position();
    EXPECT_NEAR(upstairs.y - plan::InOffice({}).y, storey, .3f) << "the car stands a storey up";

    // Up the stairs, and onto the floor over the ground floor's back.
    player.WalkTo(plan::InOffice({-12, storey, -3}));
    EXPECT_NEAR(player.Position().y - plan::InOffice({}).y, storey, .1f);

    // To the main menu and back into the game, twice: the same building, the car up on the lift, the same cash.
    const double cash = player.Cash();
    for (int restart = 0; restart < 2; ++restart) {
        player.TapKey("escape");
        player.Press("main menu");
        player.Press("continue");
        player.WaitForTown();
        player.Wait(3);
        ExpectEveryPieceStands();
        EXPECT_EQ(LiftFloor(), 1);
        const Car& again = *EventManager::OfficeEvents().Office()->allCars.front();
        EXPECT_LT(glm::distance(again.GetNode().Position(), upstairs), .1f) << "the car is still up on the lift";
        EXPECT_DOUBLE_EQ(player.Cash(), cash);
    }
}

}  // namespace forecourt
