/*
 * Plays the driving side of the game through a Robot that presses keys and buttons, then checks
 * the car, its controller and the saved state. The helpers turn plan coordinates into world
 * points, which the tests use as starting places and waypoints. Every test builds a saved game
 * with one car, so OnlyCar can find it without a name. Three of the four tests end with
 * RestartGame and fetch the car afresh to see what the save kept.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/system/Files.h"
#include "game/cars/Car.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleLight.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

// The second number of a plan point becomes z, not height: {13, 25} turns into origin + (13, 0,
// 25).
std::vector<Vec3> InTown(const std::vector<Vec2>& route) {
    std::vector<Vec3> points;
    for (const Vec2& point : route) points.push_back(plan::origin + Vec3(point.x, 0, point.y));
    return points;
}

/// Out of the lot, once round the ring road keeping to the right, and back onto the lot.
std::vector<Vec3> RingRoadLap() {
    // The bend centres lie inset away from the road lines, and laneRadius is inset plus lane, so
    // arcs and straights meet exactly: at angle 0 the north-east bend gives x = eastRoad - inset +
    // inset + lane, which is east.
    constexpr float lane = 2, laneRadius = plan::bendRadius + plan::roadWidth / 2 + lane;
    constexpr float inset = plan::bendRadius + plan::roadWidth / 2;
    const float east = plan::eastRoad + lane, eastbound = plan::highStreet - lane, westbound = plan::highStreet + lane;
    std::vector<Vec2> route{{13, 25}, {19, eastbound}, {east - 8, eastbound}, {east, eastbound + 6}};
    // The bends of the ring road, anticlockwise from the north-east, each round the middle of its kerb.
    const Vec2 bends[] = {{plan::eastRoad - inset, plan::northRoad - inset},
                          {plan::westRoad + inset, plan::northRoad - inset},
                          {plan::westRoad + inset, plan::southRoad + inset},
                          {plan::eastRoad - inset, plan::southRoad + inset}};
    // Each bend gives four points, 30 degrees apart, and starts at the angle where the one before
    // ended: 0 to 90, then 90 to 180, up to 360. The straights need no points of their own, as one
    // arc ends and the next begins on the same lane.
    for (int bend = 0; bend < 4; ++bend)
        for (int step = 0; step <= 3; ++step) {
            const float angle = glm::radians(90.f * bend + 30.f * step);
            route.push_back(bends[bend] + laneRadius * Vec2(std::cos(angle), std::sin(angle)));
        }
    route.insert(route.end(), {{east, westbound - 6}, {east - 8, westbound}, {19, westbound}, {13, 27}, {13, 22}});
    return InTown(route);
}

// Throws instead of recording a failure, because it has to return a reference and has none to give
// when the office is absent, the list does not hold exactly one car, or that entry is null. The
// size is tested before index 0 is read.
Car& OnlyCar() {
    const Office* office = EventManager::OfficeEvents().Office();
    if (!office || office->allCars.size() != 1 || !office->allCars[0])
        throw RobotStuck("there is not one car on the lot");
    return *office->allCars[0];
}

// An empty list counts as unlit.
bool AnyLit(const std::vector<VehicleLight*>& lights) {
    return std::ranges::any_of(lights, [](const VehicleLight* light) { return light->isOn; });
}

}  // namespace

TEST(Play, DriveAndPark) {
    const Vec3 aisle = Lot({-8, 0, -10}), garage = InTown({{-22.8f, 3}})[0];
    Robot player(SavedGame().OwnedCar("Honrda Viciv", aisle, plan::east).At(aisle + Vec3(-2, 0, 4)));
    Car& car = OnlyCar();
    const VehicleController& controller = *car.vehicleController;
    player.GetInto(car);
    EXPECT_TRUE(player.Shows("dashboard"));
    EXPECT_FALSE(player.Root().At("Player").IsActive());

    player.TapKey("l");
    player.TapKey("x");
    player.Wait(.2f);
    EXPECT_TRUE(AnyLit(controller.headLights));
    EXPECT_TRUE(AnyLit(controller.IndicatorLights));
    player.TapKey("h");
    // Polled for up to a second, so the check does not depend on the very moment at which the
    // sound starts.
    player.WaitUntil("the horn", [&] { return controller.hornSound->IsPlaying(); }, 1);
    player.TapKey("c");
    EXPECT_EQ(CarManager::Instance()->currentCam, CarManager::Instance()->cams[2]);

    player.DriveThrough({Lot({4, 0, -10}), Lot({10, 0, -5})}, 15);
    player.DriveThrough(RingRoadLap(), 50);
    // Round the office and into the garage.
    player.DriveThrough(InTown({{12, 15}, {-9, 14}, {-14, 9}, {-16, 5}, {-22.5f, 3}}), 15);
    player.GetOut();
    EXPECT_FALSE(controller.engineRunning);
    EXPECT_FALSE(AnyLit(controller.allLights));
    EXPECT_TRUE(player.Root().At("Player").IsActive());
    // The last waypoint lies only .3 from this point along x, so nearly all of the 2.5 is room for
    // the car to stop in.
    EXPECT_LT(glm::distance(Flat(car.GetNode().Position()), Flat(garage)), 2.5f);
    EXPECT_FLOAT_EQ(car.carData.damageValue, 0) << "it touched nothing on the way";
    // A copy taken before the restart, so that it can be compared with the car the save brings
    // back.
    const CarSaveDatas before = CarSaveDatas::GetSave(car);

    player.RestartGame();
    const CarSaveDatas after = CarSaveDatas::GetSave(OnlyCar());
    EXPECT_LT(glm::distance(after.pos, before.pos), .3f);
    EXPECT_LT(std::abs(DeltaAngle(after.rot.y, before.rot.y)), 2);
    EXPECT_EQ(after.name, "Honrda Viciv");
    EXPECT_EQ(after.plateNumber, before.plateNumber);
    // A full lap lies between the start and this value. RunDry checks the same rule from the other
    // end, with an almost empty tank.
    EXPECT_EQ(after.fuelValue, 100) << "burnt fuel is not kept";
}

}  // namespace forecourt

namespace forecourt {

// Uses the button twice, once on foot and once at the wheel. Only the first may add an event to
// the journal, so the count has to be 1 after both.
TEST(Play, TheRespawnButtonBringsTheDrivenCarBackAtRest) {
    const Vec3 aisle = Lot({-8, 0, -10});
    Robot player(SavedGame().OwnedCar("Honrda Viciv", aisle, plan::east).At(aisle + Vec3(-2, 0, 4)));
    Car& car = OnlyCar();
    const Vec3 respawn = player.Root().At("Player Respawn Pos").Position();
    // Read from disk at each call, so that new events are seen; a journal that does not exist yet
    // reads as empty and gives a count of 0.
    const auto journal = [] { return files::Read(files::UserPath("analytics.jsonl")).ValueOr(""); };
    const auto respawns = [&] {
        const std::string events = journal();
        int count = 0;
        for (std::size_t at = events.find(R"("event":"Respawn_clk")"); at != std::string::npos;
             at = events.find(R"("event":"Respawn_clk")", at + 1))
            ++count;
        return count;
    };

    player.Back();
    player.Press("respawn");
    EXPECT_LT(glm::distance(player.Position(), respawn), .2f);
    EXPECT_EQ(respawns(), 1);

    player.GetInto(car);
    player.DriveThrough({Lot({4, 0, -10}), Lot({10, 0, -5}), InTown({{13, 25}})[0]}, 30);
    // An assertion, because finding the car slow after the respawn proves something only if it was
    // fast before.
    ASSERT_GT(car.vehicleController->Speed(), 10);
    player.Back();
    player.Press("respawn");
    player.Wait(1);
    // Compares addresses: it must be the same car object, not a new one put in its place.
    EXPECT_EQ(player.DrivenCar(), &car) << "the player stays at the wheel";
    EXPECT_LT(glm::distance(Flat(car.GetNode().Position()), Flat(respawn)), 1.5f);
    EXPECT_LT(car.vehicleController->Speed(), 3) << "the car does not go on at the speed it had";
    EXPECT_TRUE(car.GetNode().Get<RigidBody>()->IsInterpolated()) << "and moves smoothly again";
    EXPECT_EQ(respawns(), 1) << "bringing a car back is not reported";
}

// Starts at damage 60, so that a few crashes carry the car past 70, and then checks that the
// damage survives a restart while the unusable mark does not.
TEST(Play, Crash) {
    constexpr float brokenFrom = 70;
    const Vec3 start = InTown({{25, 6}})[0];
    CarSaveDatas worn{.name = "Honrda Viciv", .pos = start, .rot = {0, plan::west, 0}, .damageValue = 60};
    worn.fuelValue = 100;
    worn.frontSuspension = worn.rearSuspension = .5f;
    Robot player(SavedGame().OwnedCar(worn).At(start + Vec3(0, 0, -3)));
    Car& car = OnlyCar();
    const VehicleController& controller = *car.vehicleController;
    player.GetInto(car);

    // Into the side of the office, again and again, until the car gives up.
    for (int run = 0; run < 12 && !controller.carIsNotUsable; ++run) {
        // Taken anew for each run, so that every run has to add damage of its own; comparing with
        // the first value would let later runs pass without a crash.
        const float before = car.carData.damageValue;
        player.Hold("<Keyboard>/w");
        player.WaitUntil("a crash", [&] { return car.carData.damageValue > before; }, 10);
        player.Release("<Keyboard>/w");
        EXPECT_TRUE(player.Reads("Damage"));
        // Reversing for three seconds gives the next run the distance it needs to hit hard again.
        player.Hold("<Keyboard>/s");
        player.Wait(3);
        player.Release("<Keyboard>/s");
        player.StopCar();
    }
    // The loop also ends after 12 runs, so this tells a broken car from one that merely ran out of
    // tries.
    ASSERT_TRUE(controller.carIsNotUsable);
    EXPECT_GE(car.carData.damageValue, brokenFrom);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(car.carData.damagedParts.empty());
    for (const CarPart& part : car.carData.damagedParts) {
        // The id of a part doubles as the index of its material on the car's mesh; the trace names
        // the id when a check fails.
        SCOPED_TRACE(static_cast<int>(part.id));
        EXPECT_TRUE(car.GetNode().GetInChildren<MeshRenderer>()->GetMaterial(static_cast<int>(part.id)).isDamaged);
    }
    player.TapKey("i");
    player.TapKey("i");
    // Time enough for a start to show, so that a false below does not just mean the check came too
    // early.
    player.Wait(2.5f);
    EXPECT_FALSE(controller.engineRunning) << "a broken car does not start";
    const float damage = car.carData.damageValue;

    player.GetOut();
    player.RestartGame();
    EXPECT_FLOAT_EQ(OnlyCar().carData.damageValue, damage);
    EXPECT_FALSE(OnlyCar().vehicleController->carIsNotUsable) << "the broken mark is not kept";
}

// Burns a tiny amount of fuel to the end, then expects the restart to bring back the amount the
// game was loaded with.
TEST(Play, RunDry) {
    constexpr float drops = .2f;
    const Vec3 start = Lot({-8, 0, -10});
    CarSaveDatas nearlyEmpty{.name = "Honrda Viciv", .pos = start, .rot = {0, plan::east, 0}, .fuelValue = drops};
    nearlyEmpty.frontSuspension = nearlyEmpty.rearSuspension = .5f;
    Robot player(SavedGame().OwnedCar(nearlyEmpty).At(start + Vec3(-2, 0, 4)));
    Car& car = OnlyCar();
    const VehicleController& controller = *car.vehicleController;
    player.GetInto(car);
    player.Hold("<Keyboard>/w");
    // Steering is held together with the throttle, so the car goes round in circles and needs no
    // route while the tank empties.
    player.Hold("<Keyboard>/d");
    player.WaitUntil("the tank to run dry", [&] { return !controller.engineRunning; }, 60);
    player.Release("<Keyboard>/w");
    player.Release("<Keyboard>/d");
    // The absolute value keeps a car rolling backwards from counting as stopped.
    player.WaitUntil("the car to roll to a stop", [&] { return std::abs(controller.Speed()) < 1; }, 20);
    player.TapKey("i");
    player.Wait(2.5f);
    EXPECT_FALSE(controller.engineRunning) << "an empty tank does not start";

    player.GetOut();
    player.RestartGame();
    // The tank was empty before the restart, so finding .2 again shows that the loaded amount, not
    // the remaining one, was saved.
    EXPECT_FLOAT_EQ(OnlyCar().carData.fuelValue, drops) << "burnt fuel is not kept";
}

}  // namespace forecourt
