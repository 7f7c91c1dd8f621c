/*
 * Checks what the office does with saved data when a game starts, and what it writes back when it
 * ends. Most tests prepare a SavedGame, let Robot load it, and look at the office's car list or
 * the part registry. QuitAndStartAgain then sends the state through a save and a load, so the
 * stored JSON can be compared with what went in. Entries that cannot be placed in the world must
 * still come through that round trip.
 */
#include <gtest/gtest.h>

#include "content/models/office/BuildingKit.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/core/SaveManager.h"
#include "game/office/Office.h"
#include "kits/building/PartRegistry.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Takes metres on the dealership's own plan and gives a world position, so the tests don't depend
// on where the town puts the lot.
Vec3 Lot(float x, float z) { return plan::origin + plan::dealership.ToTown({x, 0, z}); }
Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

}  // namespace

TEST(Office, KeepsASavedCarThatThisVersionCannotRebuild) {
    CarSaveDatas unknown{.name = "Pejot Nowhere", .pos = Lot(-8, -10), .mileage = 12'345, .plateNumber = "KEEPME1"};
    Robot player(SavedGame().OwnedCar(unknown).OwnedCar("Honrda Viciv", Lot(4, -10)));
    // Only the car that could be rebuilt joins the lot.
    ASSERT_EQ(TheOffice().allCars.size(), 1u);

    player.QuitAndStartAgain();
    const std::vector<Json>& stored = SaveManager::LoadGameData().officeData.carsData;
    ASSERT_EQ(stored.size(), 2u);
    // The unknown car was given first but is stored second, after the car that was rebuilt.
    const Result<CarSaveDatas> kept = FromJson<CarSaveDatas>(stored[1]);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "Pejot Nowhere");
    EXPECT_EQ(kept->plateNumber, "KEEPME1");
    EXPECT_FLOAT_EQ(kept->mileage, 12'345);
}

TEST(Office, ACarStoredBeyondTheTownComesBackToTheLot) {
    // An x of 3e38 is finite but close to the largest float, so squaring it in a distance
    // overflows to infinity.
    Robot player(SavedGame().OwnedCar("Honrda Viciv", Vec3(3e38f, 0, -2e4f)).OwnedCar("Rada Brick", Lot(4, -10)));
    ASSERT_EQ(TheOffice().allCars.size(), 2u);
    player.Wait(2);
    const Vec3 rows = TheOffice().carSorting->GetNode().Position();
    const Vec3 brought = TheOffice().allCars[0]->GetNode().Position();
    // The stray car is brought to the start of the sorting rows, while the second car shows that a
    // valid position is left alone.
    EXPECT_LT(glm::distance(brought, rows), 3) << brought.x << ", " << brought.y << ", " << brought.z;
    EXPECT_LT(glm::distance(TheOffice().allCars[1]->GetNode().Position(), Lot(4, -10)), 1) << "the other stays";
}

TEST(Office, APartStoredOffTheLotIsNotSetDownYetKept) {
    std::vector<office::KitPlacement> parts = office::DefaultOffice();
    // One part is far off sideways and the other far below, so both directions are covered.
    parts.push_back({"wall", {1e30f, 0, 0}});
    parts.push_back({"wall", {0, -400, 0}});
    Robot player(SavedGame().Building(parts));
    const auto isAway = [](const Ref<BuildingPart>& part) {
        return glm::length(part->GetNode().LocalPosition()) > 100;
    };
    EXPECT_EQ(PartRegistry::Instance()->Parts().size(), office::DefaultOffice().size() + 3) << "and the fixed assets";
    EXPECT_TRUE(std::ranges::none_of(PartRegistry::Instance()->Parts(), isAway));

    player.QuitAndStartAgain();
    const Json layout = Json::Parse(Preferences::GetString("OfficeDataFile")).ValueOr(Json());
    // The default parts are written to the same layout, so the two strays are picked out by their
    // odd coordinates. The limit is 1e29 because 1e30 stored as a float doesn't read back as
    // exactly that double.
    EXPECT_EQ(std::ranges::count_if(layout["Data"].AsArray(),
                                    [](const Json& part) {
                                        return part["position"]["x"].AsDouble() > 1e29 ||
                                               part["position"]["y"].AsDouble() == -400;
                                    }),
              2)
        << "written back as they came";
}

TEST(Office, AStakedCarLeavesTheLotAndTheSaleList) {
    Robot player(SavedGame().OwnedCar("Honrda Viciv", Lot(4, -10)).OwnedCar("Honrda Viciv", Lot(-8, -10)));
    Office& office = TheOffice();
    ASSERT_EQ(office.allCars.size(), 2u);
    Car& staked = *office.allCars[0];
    // The car goes on sale first, so that staking it has to clear both lists.
    office.AddCarToSellingCars(staked);
    office.RemoveCarForDragRace(staked);
    player.Frame();
    EXPECT_EQ(office.allCars.size(), 1u);
    EXPECT_TRUE(office.sellingCars.empty());
}

TEST(Office, AnOlderSaveHasItsNearbyCarsLaidOutInRowsOnce) {
    SavedGame game;
    for (int car = 0; car < 11; ++car) game.OwnedCar("Honrda Viciv", Lot(-24 + 3.5f * car, -10), 0);
    // The unset flag marks a save whose cars have not been laid out yet.
    game.data.officeData.isCarSorted = false;
    Robot player(game);
    const CarSorting& sorter = *TheOffice().carSorting;
    const Vec3 corner = sorter.GetNode().Position();
    for (int car = 0; car < 11; ++car) {
        SCOPED_TRACE(car);
        const Vec3 at = TheOffice().allCars[car]->GetNode().Position();
        // The remainder gives the place within a row and the quotient gives the row. With four
        // columns, car 5 would stand one step along in the second row.
        EXPECT_NEAR(at.x, corner.x - sorter.xDistance * static_cast<float>(car % sorter.columns), .3f);
        EXPECT_NEAR(at.z, corner.z + sorter.zDistance * static_cast<float>(car / sorter.columns), .3f);
    }
    player.QuitAndStartAgain();
    // The flag is stored as set, which keeps a later load from moving the cars again.
    EXPECT_TRUE(SaveManager::LoadGameData().officeData.isCarSorted);
}

}  // namespace forecourt

namespace forecourt {

TEST(Office, TellsWhetherItIsOpen) {
    Robot player(SavedGame{});
    EXPECT_TRUE(player.Reads("The office is closed"));
    TheOffice().SetOpen(true);
    player.Frame();
    EXPECT_TRUE(player.Reads("The office is open"));
}

}  // namespace forecourt
