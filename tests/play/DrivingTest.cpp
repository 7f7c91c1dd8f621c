#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

std::vector<Vec3> InTown(const std::vector<Vec2>& route) {
    std::vector<Vec3> points;
    for (const Vec2& point : route) points.push_back(plan::origin + Vec3(point.x, 0, point.y));
    return points;
}

/// Out of the lot, once round the ring road keeping to the right, and back onto the lot.
std::vector<Vec3> RingRoadLap() {
    constexpr float lane = 2;
    const float east = plan::eastRoad + lane, west = plan::westRoad - lane, north = plan::northRoad + lane,
                south = plan::southRoad - lane, eastbound = plan::highStreet - lane,
                westbound = plan::highStreet + lane;
    const Vec2 route[] = {
        {13, 24},          {13, eastbound},   {east - 8, eastbound}, {east, eastbound + 6}, {east, north - 8},
        {east - 8, north}, {west + 8, north}, {west, north - 8},     {west, south + 8},     {west + 8, south},
        {east - 8, south}, {east, south + 8}, {east, westbound - 6}, {east - 8, westbound}, {19, westbound},
        {13, 27}};
    return InTown({std::begin(route), std::end(route)});
}

Car& OnlyCar() {
    const Office* office = EventManager::OfficeEvents().Office();
    if (!office || office->allCars.size() != 1 || !office->allCars[0])
        throw RobotStuck("there is not one car on the lot");
    return *office->allCars[0];
}

}  // namespace

TEST(Play, DriveAndPark) {
    const Vec3 aisle = Lot({-8, 0, -10});
    Robot player(SavedGame().OwnedCar("Honrda Viciv", aisle, plan::east).At(aisle + Vec3(-2, 0, 4)));
    player.Wait(1);
    Car& car = OnlyCar();
    player.GetInto(car);
    player.DriveThrough({Lot({4, 0, -10}), Lot({10, 0, -5})}, 15);
    player.DriveThrough(RingRoadLap(), 50);
    // Round the office and into the garage.
    player.DriveThrough(InTown({{12, 15}, {-9, 14}, {-14, 9}, {-16, 5}, {-22.5f, 3}}), 15);
    player.GetOut();
    const Vec3 leftAt = car.GetNode().Position();
    player.RestartGame();
    EXPECT_LT(glm::distance(OnlyCar().GetNode().Position(), leftAt), .3f);
}

}  // namespace forecourt
