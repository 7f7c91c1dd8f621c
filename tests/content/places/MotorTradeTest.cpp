/*
 * Builds the town anew for each test and probes it with physics casts: a swept sphere stands for a
 * car or a walker, a ray for a wall check or a camera's line of sight. The bays are tried with
 * their doors already open, the office with its door shut and then open. Doors take time to move,
 * so the rig has to run between opening one and casting through the gap.
 */
#include <gtest/gtest.h>

#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "content/scenes/OfficeBuilding.h"
#include "engine/physics/Physics.h"
#include "game/cars/CarDoorController.h"
#include "game/core/EventManager.h"
#include "game/office/OfficeDoor.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

class MotorTrade : public testing::Test {
protected:
    /// Whether a ball that rolls just above the floor gets from one point to another.
    static bool IsClear(Vec3 from, Vec3 to, float radius) {
        // Lifting the centre by radius + .2 keeps the ball's underside .2 above the two points, so
        // the floor itself is no obstacle. With carRadius the centre travels at 1.35.
        return !Physics::SphereCast(from + axis::up * (radius + .2f), radius, Direction(to - from),
                                    glm::distance(from, to));
    }

    static constexpr float carRadius = 1.15f, walkerRadius = .55f, halfCar = 1.6f;

    Rig rig;
    Node& town = BuildTown(rig.Root());
};

TEST_F(MotorTrade, ACarDrivesStraightIntoEveryBayAndItsCameraSeesIt) {
    // As a car that comes finds them: up.
    for (CarDoorController* door : town.GetAllInChildren<CarDoorController>()) door->OpenDoor();
    rig.Run(1.5f);
    for (const char* name : {"repair bay 0", "repair bay 1", "wash bay", "paint bay", "tuning bay", "fuel bay"}) {
        const Node* bay = town.Find(name);
        ASSERT_TRUE(bay) << name;
        const Node& snap = *bay->Find("snap point");
        // Both ends are given in the snap point's own space, so the way in follows the bay's
        // heading: from 12 behind the point to halfCar beyond it, where a car's nose would be.
        EXPECT_TRUE(IsClear(snap.ToWorld({0, 0, -12}), snap.ToWorld({0, 0, halfCar}), carRadius)) << name;

        const Node& camera = *bay->Find("show car cam");
        const Vec3 toCar = snap.ToWorld(axis::up) - camera.Position();
        // A dot product of .98 allows the camera to be about 11 degrees off a point one unit above
        // the snap point.
        EXPECT_GT(glm::dot(camera.Forward(), Direction(toCar)), .98f) << name;
        EXPECT_FALSE(Physics::Raycast(camera.Position(), Direction(toCar), glm::length(toCar))) << name;
    }
}

TEST_F(MotorTrade, TheOfficeIsEnteredByItsDoorAlone) {
    // The office of a new game, as the scene sets it down.
    AddOfficeBuilding(rig.Root(), town);
    EventManager::Get().OnGameLoadingDone();
    rig.Frame();
    // Casts 120 rays, one every 3 degrees, at a height of 2.2; a gap in the walls shows as a ray
    // that meets nothing within 11.
    for (float yaw = 0; yaw < 360; yaw += 3)
        EXPECT_TRUE(Physics::Raycast(plan::origin + axis::up * 2.2f, Yaw(yaw) * axis::forward, 11)) << yaw;

    const Vec3 outside = plan::origin + axis::forward * 26.f;
    // The same sweep has to fail before the door opens and pass afterwards, which shows that the
    // door is what blocks it.
    EXPECT_FALSE(IsClear(outside, plan::origin, walkerRadius));
    town.Find("office door")->Get<OfficeDoor>()->Open();
    rig.Run(1);
    EXPECT_TRUE(IsClear(outside, plan::origin, walkerRadius));
}

}  // namespace
}  // namespace forecourt
