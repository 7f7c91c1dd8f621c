#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarSettings.h"
#include "game/cars/TruckLifterControl.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"
#include "support/TownRoutes.h"

namespace forecourt {
namespace {

/// The truck stands in High Street's eastbound lane, its ramps towards the dealership.
constexpr float truckX = 64, eastbound = plan::highStreet - 2, westbound = plan::highStreet + 2;
/// Its decks end this far behind its middle, and the upper one is this high.
constexpr float deckBack = 4.75f, upperDeck = 2.97f;

Vec3 Town(float x, float z, float up = 0) { return plan::origin + Vec3(x, up, z); }

/// On along High Street, once round the ring road keeping to the right, and back along High Street the other way.
std::vector<Vec3> RingRoadLap() {
    const float east = plan::eastRoad + laneOffset;
    std::vector<Vec2> route{{east - 8, eastbound}, {east, eastbound + 6}};
    const std::vector<Vec2> bends = RingRoadBends();
    route.insert(route.end(), bends.begin(), bends.end());
    // Into High Street on a truck's turning circle.
    constexpr float turning = 11;
    const Vec2 turn{east - turning, westbound - turning};
    for (int step = 0; step <= 3; ++step) {
        const float angle = glm::radians(30.f * step);
        route.push_back(turn + turning * Vec2(std::cos(angle), std::sin(angle)));
    }
    route.push_back({truckX + 12, westbound});
    return InTown(route);
}

Car& CarNear(Vec3 point) {
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (car && glm::distance(car->GetNode().Position(), point) < 1) return *car;
    throw RobotStuck(fmt::format("there is no car at {}", point.z));
}

/// Where a car stands along the truck and how high, in the truck's own space.
Vec3 OnTruck(const Car& car, const Car& truck) { return truck.GetNode().ToLocal(car.GetNode().Position()); }

/// Up onto a deck behind the car and in: over its roof, the eye finds the top of its driver's door, which stands
/// above the roof.
void ClimbInto(Robot& player, Car& car, Vec3 behind) {
    player.WalkStraightTo(behind, .3f);
    const Node& door = car.carSettings->enterDoor->GetNode();
    const Collider& reach = *door.Get<Collider>();
    const float top = std::get<BoxShape>(reach.GetShape()).size.y / 2 - .05f;
    player.LookAt(door.ToWorld(reach.Offset() + axis::up * top));
    player.TapKey("e");
    player.WaitUntil(
        "the engine to run", [&] { return player.DrivenCar() == &car && car.vehicleController->engineRunning; }, 5);
}

}  // namespace

TEST(Play, CarrierTruck) {
    const Vec3 truckSpot = Town(truckX, eastbound), lowerStart = Town(40, eastbound), upperStart = Town(30, eastbound);
    Robot player(SavedGame()
                     .Clock(10)
                     .OwnedCar("Delivery CarrierTruck", truckSpot, plan::east)
                     .OwnedCar("Honrda Viciv", lowerStart, plan::east)
                     .OwnedCar("Honrda Viciv", upperStart, plan::east)
                     .At(Town(truckX - 8, eastbound + 3)));
    Car &truck = CarNear(truckSpot), &lower = CarNear(lowerStart), &upper = CarNear(upperStart);

    // The lower deck first: its ramp down, a car up onto it, the ramp raised.
    player.WalkToAndUse("lower deck lever");
    player.Wait(2);
    player.GetInto(lower);
    EXPECT_FALSE(player.Shows("lower deck")) << "only the truck has deck buttons";
    player.DriveThrough({Town(truckX - 12, eastbound), Town(truckX + 1, eastbound)}, 8);
    player.StopCar();
    player.GetOut();
    EXPECT_TRUE(lower.carSettings->IsInCarrierTruck);
    player.WalkToAndUse("lower deck lever");
    player.WaitUntil("the car to be fixed to the truck", [&] { return lower.GetNode().IsWithin(truck.GetNode()); }, 3);

    // Then the upper one, whose ramp is long.
    player.WalkToAndUse("upper deck lever");
    player.Wait(2);
    player.GetInto(upper);
    player.DriveThrough({Town(truckX - 22, eastbound), Town(truckX + 1.5f, eastbound, upperDeck)}, 8);
    player.DriveTo(Town(truckX + 1.5f, eastbound, upperDeck), 5, 1);
    player.StopCar();
    player.GetOut();
    EXPECT_GT(OnTruck(upper, truck).y, upperDeck - .2f) << "it stands on the upper deck";
    player.WalkStraightTo(Town(truckX - deckBack - 11, eastbound));
    player.WalkToAndUse("upper deck lever");
    player.WaitUntil("the car to be fixed to the truck", [&] { return upper.GetNode().IsWithin(truck.GetNode()); }, 3);
    const Vec3 lowerPlace = OnTruck(lower, truck), upperPlace = OnTruck(upper, truck);

    // A lap of the ring road, and a stop in the other lane, facing back the way it came.
    player.GetInto(truck);
    EXPECT_TRUE(player.Shows("upper deck") && player.Shows("lower deck"));
    player.DriveThrough(RingRoadLap(), 14);
    player.DriveTo(Town(truckX, westbound), 10);
    player.StopCar();
    EXPECT_LT(glm::distance(OnTruck(lower, truck), lowerPlace), .05f) << "the lower car rode along";
    EXPECT_LT(glm::distance(OnTruck(upper, truck), upperPlace), .05f) << "the upper car rode along";
    // The lower ramp from the cab, the upper one with its lever.
    player.Press("lower deck");
    const TruckLifterControl& decks = *truck.carSettings->truckLifterControl;
    EXPECT_TRUE(decks.lowerFloorSlider->GetBool("Slide")) << "the button let the lower ramp down";
    EXPECT_FALSE(decks.upperFloorSlider->GetBool("Slide"));
    player.GetOut();
    EXPECT_FALSE(player.Shows("lower deck"));

    // Both cars driven off backwards, the lower one further.
    const auto behind = [&](float metres, float up = 0) {
        return truck.GetNode().ToWorld({0, up, -deckBack - metres});
    };
    player.WalkToAndUse("upper deck lever");
    player.Wait(2);
    player.GetInto(lower);
    player.DriveThrough({behind(2), behind(9), behind(17)}, 6);
    player.StopCar();
    player.GetOut();
    EXPECT_FALSE(lower.carSettings->IsInCarrierTruck);
    EXPECT_FALSE(lower.GetNode().IsWithin(truck.GetNode()));

    player.WalkTo(behind(11.5f) + truck.GetNode().Right() * -.7f);
    ClimbInto(player, upper, truck.GetNode().ToWorld({-.72f, upperDeck, OnTruck(upper, truck).z - 3.1f}));
    // Straight back down the long ramp, on the brake pedal, which backs the car once it stands.
    player.Hold("<Keyboard>/s");
    player.WaitUntil("the car to be down on the road", [&] { return OnTruck(upper, truck).z < -deckBack - 11; }, 10);
    player.Release("<Keyboard>/s");
    player.StopCar();
    EXPECT_FALSE(upper.carSettings->IsInCarrierTruck);
    EXPECT_LT(OnTruck(upper, truck).y, .5f) << "it stands on the road";
}

}  // namespace forecourt
