#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/office/CarAreaBase.h"
#include "game/office/Office.h"
#include "game/office/RepairArea.h"
#include "game/office/WashArea.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

Vec3 Workshops(Vec3 point) { return plan::origin + plan::workshops.ToTown(point); }
Vec3 Town(float x, float z) { return plan::origin + Vec3(x, 0, z); }

/// Where the workshops' halls have their bays, along x of the plot; each opens onto the forecourt to the north.
constexpr float repairBay = 23.3f, washBay = 3.8f, paintBay = -8.6f, tuningBay = -22, bayDepth = -22.5f;

/// Dented, dirty, touched up in places and nearly dry: a car that needs every bay.
CarSaveDatas Wreck() {
    CarSaveDatas car{.name = "Volksgan Trotter",
                     .pos = Workshops({repairBay, 0, -9}),
                     .rot = {0, plan::south, 0},
                     .year = 2012,
                     .fuelValue = 30};
    car.buyPrice = 4'000;
    car.damageValue = 12;
    car.damagedParts = {{CarPartID::FrontBumper, CarPartState::Changed},
                        {CarPartID::Hood, CarPartState::Changed},
                        {CarPartID::FrontLeftFender, CarPartState::Changed}};
    car.dirtyValue = 70;
    car.paintValue = 3;
    car.paintedParts = {{CarPartID::FrontLeftDoor, CarPartState::Painted}};
    car.currentColorHex = car.factoryColorHex = "2A64B0";
    car.headLightColorHex = "FFFFFF";
    car.frontSuspension = car.rearSuspension = .5f;
    car.currentKits = {Kit::DefaultKit};
    car.addableKits = {Kit::DriftKit, Kit::ABS, Kit::TCS, Kit::MusicSet};
    car.plateNumber = "FC24170";
    return car;
}

Car& TheWreck() {
    const Office& office = *EventManager::OfficeEvents().Office();
    const auto found = std::ranges::find_if(office.allCars,
                                            [](const Ref<Car>& car) { return car && car->carData.model == "Trotter"; });
    if (found == office.allCars.end()) throw RobotStuck("the office has lost the wreck");
    return **found;
}

/// What the player and the record show after a bay's work.
struct Books {
    double cash;
    float expenses;

    friend bool operator==(const Books&, const Books&) = default;
};

Books Read(const Robot& player) { return {player.Cash(), TheWreck().carData.expenseIncurred}; }

/// Straight out of a hall backwards, onto the middle of the forecourt.
void BackOut(Robot& player, float x) {
    player.GetInto(TheWreck());
    player.DriveThrough({Workshops({x, 0, -15}), Workshops({x, 0, -10}), Workshops({x, 0, -6})}, 6);
}

/// Out of one hall, across the forecourt and nose first into another's bay, in turns that a car can make.
void DriveIntoBay(Robot& player, float fromX, float toX) {
    const float way = toX > fromX ? 1.f : -1.f;
    BackOut(player, fromX);
    player.DriveThrough(
        {Workshops({fromX + way * 6, 0, -9}), Workshops({toX - way * 5, 0, -9}), Workshops({toX - way * 1.5f, 0, -12}),
         Workshops({toX, 0, -16}), Workshops({toX, 0, bayDepth})},
        6);
    player.GetOut();
}

/// From the driver's door round the back of the car to the master, who stands by the gate on the other side.
void TalkToTheMaster(Robot& player, std::string_view bay) {
    const Node& master = player.Root().At(bay).At("master");
    const Node& place = player.Root().At(bay).At("snap point");
    const Vec3 back = place.Position() - place.Forward() * 3.8f;
    const float mySide = glm::dot(player.Position() - place.Position(), place.Right()) > 0 ? 1.f : -1.f;
    const Vec3 side = place.Right() * (2.6f * mySide);
    // A customer's car that the garage is busy with is gone in a few seconds.
    const CarAreaBase& area = *player.Root().At(bay).Get<CarAreaBase>();
    player.WaitUntil("the bay to be free", [&] { return !area.fakeCar; }, 30);
    player.WalkTo(back + side);
    player.WalkTo(back);
    player.WalkToAndUse(master);
}

TEST(Play, Workshop) {
    Robot player(SavedGame()
                     .Cash(20'000)
                     .Clock(8)
                     .Skills({"repairSpeed", "washSpeed"})
                     .OwnedCar(Wreck())
                     .At(Workshops({repairBay + 3, 0, -6})));
    Books books = Read(player);

    // The lift takes the dents away at 20 a point, and comes down with the car as good as new.
    player.GetInto(TheWreck());
    player.DriveThrough({Workshops({repairBay, 0, -12}), Workshops({repairBay, 0, bayDepth})}, 8);
    player.GetOut();
    TalkToTheMaster(player, "repair bay 0");
    player.Press("repair");
    books = {books.cash - 12 * 20, books.expenses + 12 * 20};
    EXPECT_EQ(Read(player), books);
    const RepairArea& lift = *player.Root().At("repair bay 0").Get<RepairArea>();
    EXPECT_FALSE(player.CanPress("repair")) << "a repair under way is paid for";
    player.WaitUntil("the lift to come down", [&] { return !lift.isRepair; }, 90);
    EXPECT_EQ(TheWreck().carData.damageValue, 0);
    EXPECT_TRUE(TheWreck().carData.damagedParts.empty());
    player.WaitUntil("the panel to close, with nothing left to mend", [&] { return !player.Shows("repair panel"); }, 1);

    // The wash, for 100, leaves not a speck.
    DriveIntoBay(player, repairBay, washBay);
    TalkToTheMaster(player, "wash bay");
    player.Press("wash");
    books = {books.cash - 100, books.expenses + 100};
    EXPECT_EQ(Read(player), books);
    const WashArea& wash = *player.Root().At("wash bay").Get<WashArea>();
    player.WaitUntil("the wash to finish", [&] { return !wash.isWash; }, 100);
    EXPECT_EQ(TheWreck().carData.dirtyValue, 0);

    // A new coat, in the shop's red, which covers the touch-ups too.
    DriveIntoBay(player, washBay, paintBay);
    TalkToTheMaster(player, "paint bay");
    player.Press("library colour 0");
    player.Press("paint car");
    books = {books.cash - 1'500, books.expenses + 1'500};
    EXPECT_EQ(Read(player), books);
    EXPECT_EQ(TheWreck().carData.currentColorHex, "D0342C");
    EXPECT_TRUE(TheWreck().carData.paintedParts.empty());
    player.Press("close");

    // Anti-lock brakes and a wheel design of the tuner's.
    DriveIntoBay(player, paintBay, tuningBay);
    TalkToTheMaster(player, "tuning bay");
    player.Press("buy abs");
    books = {books.cash - 400, books.expenses + 400};
    EXPECT_EQ(Read(player), books);
    const int wheels = TheWreck().carData.wheelModelType == 3 ? 4 : 3;
    player.Press("tab 4");
    player.Press(fmt::format("wheel {}", wheels));
    const double beforeWheels = player.Cash();
    player.Press("buy wheels");
    const double wheelPrice = beforeWheels - player.Cash();
    EXPECT_GT(wheelPrice, 0);
    books = {books.cash - wheelPrice, books.expenses + static_cast<float>(wheelPrice)};
    EXPECT_EQ(Read(player), books);
    player.Press("close");
    EXPECT_NE(std::ranges::find(TheWreck().carData.currentKits, Kit::ABS), TheWreck().carData.currentKits.end());
    EXPECT_EQ(TheWreck().carData.wheelModelType, wheels);

    // Out onto the High Street, along to East Road and up to the fuel station, where the tank is filled at 1 a unit.
    BackOut(player, tuningBay);
    player.DriveThrough({Workshops({16, 0, -6}), Workshops({16, 0, 1}), Town(100, plan::highStreet - 2),
                         Town(plan::eastRoad - 8, plan::highStreet - 2), Town(plan::eastRoad + 2, plan::highStreet + 6),
                         Town(plan::eastRoad + 2, 48)},
                        30);
    const Node& pumpBay = player.Root().At("fuel bay");
    const Vec3 pump = pumpBay.At("snap point").Position(), along = pumpBay.At("snap point").Forward();
    // In at the station's south driveway, and round into the lane beside the pumps.
    player.DriveThrough({Town(plan::eastRoad + 8, 55), Town(plan::eastRoad + 14, 60), pump - along * 8.f}, 10);
    player.DriveTo(pump, 8, .8f);
    player.GetOut();
    TalkToTheMaster(player, "fuel bay");
    const float tankBefore = TheWreck().vehicleController->fuelTank;
    player.HoldDown("pump", 60);
    EXPECT_FLOAT_EQ(TheWreck().vehicleController->fuelTank, 100);
    // The engine may still have burnt a drop since the tank was read.
    const double paid = books.cash - player.Cash();
    EXPECT_NEAR(paid, 100 - tankBefore, .5);
    books = {books.cash - paid, books.expenses + static_cast<float>(paid)};
    EXPECT_NEAR(Read(player).expenses, books.expenses, .01f);
    player.Press("close");

    const CarData done = TheWreck().carData;
    player.RestartGame();
    const CarData& kept = TheWreck().carData;
    EXPECT_EQ(player.Cash(), KellHelper::Whole(books.cash)) << "the saved game keeps whole dollars";
    EXPECT_NEAR(kept.expenseIncurred, books.expenses, .01f);
    EXPECT_EQ(kept.damageValue, 0);
    EXPECT_EQ(kept.dirtyValue, 0);
    EXPECT_EQ(kept.currentColorHex, done.currentColorHex);
    EXPECT_EQ(kept.currentKits, done.currentKits);
    EXPECT_EQ(kept.wheelModelType, wheels);
    EXPECT_NEAR(kept.fuelValue, 100, .5f);
}

}  // namespace
}  // namespace forecourt
