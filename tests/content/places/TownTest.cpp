/*
 * Probes the built town against the constants of its plan: rays look for ground, outer walls and
 * smooth kerbs, a swept sphere drives the lanes and driveways, and path searches walk to the stops
 * and car spots. Plan coordinates are relative to origin, which has to be added before a point
 * goes to physics or navigation. The walking test adds its own navigation surface first, since its
 * paths are searched on it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace plan;

class Town : public testing::Test {
protected:
    /// Whether something as wide as a car gets from one point of the plan to another.
    static bool IsClear(Vec3 from, Vec3 to) {
        // The sphere's underside runs at ride - radius = .25 above the plan's zero level, so a
        // kerb or bump lower than that does not count as an obstacle.
        constexpr float radius = 1, ride = 1.25f;
        return !Physics::SphereCast(origin + from + axis::up * ride, radius, Direction(to - from),
                                    glm::distance(from, to));
    }

    Rig rig;
    Node& town = BuildTown(rig.Root());
};

TEST_F(Town, HasGroundEverywhereAndNoWayOut) {
    // Each ray starts 30 up and is 30.2 long, so ground more than .2 below the plan's zero level
    // counts as a hole. The grid has a step of 1.7, and its small offsets keep the first rays off
    // the very edge.
    for (float x = westEdge + .13f; x < eastEdge; x += 1.7f)
        for (float z = southEdge + .07f; z < northEdge; z += 1.7f)
            ASSERT_TRUE(Physics::Raycast(origin + Vec3(x, 30, z), axis::down, 30.2f)) << x << ", " << z;
    for (float yaw = 0; yaw < 360; ++yaw)
        ASSERT_TRUE(Physics::Raycast(origin + axis::up * 30.f, Yaw(yaw) * axis::forward, 400)) << yaw;
    // The town is placed away from the world's origin, so a ray from 50 above it to 50 below has
    // to find nothing.
    EXPECT_FALSE(Physics::Raycast(axis::up * 50.f, axis::down, 100)) << "the world's origin";
}

TEST_F(Town, KerbsAreSlopes) {
    // Across the outer pavement at a junction, into a bend, and across an inner corner.
    const std::pair<Vec3, Vec3> crossings[] = {{{westRoad, 0, highStreet}, axis::left},
                                               {{westRoad + 4, 0, southRoad + 4}, Direction({-1, 0, -1})},
                                               {{middleRoad + 3, 0, highStreet + 3}, Direction({1, 0, 1})}};
    // Each crossing starts on the road, at -kerbHeight, and has to end on the pavement at 0.
    for (const auto& [start, way] : crossings) {
        float height = -kerbHeight;
        for (float distance = 0; distance < 5; distance += .05f) {
            const auto hit = Physics::Raycast(origin + start + way * distance + axis::up, axis::down, 2);
            ASSERT_TRUE(hit);
            // Each sample is compared with the one before it, .05 back along the way. A change of
            // .02 per step allows a gradient of .4, about 22 degrees, while an upright kerb would
            // show its whole height in one step and fail.
            EXPECT_NEAR(hit->point.y - origin.y, height, .02f) << start.x << ", " << distance;
            height = hit->point.y - origin.y;
        }
        EXPECT_NEAR(height, 0, .02f);
    }
}

TEST_F(Town, LanesAndDrivewaysAreClear) {
    // The lanes run 2.5 to either side of a road's centre line. Both sweeps stop 12 short of the
    // outer roads' centre lines.
    for (float lane : {-2.5f, 2.5f}) {
        for (float x : {westRoad, middleRoad, eastRoad})
            EXPECT_TRUE(IsClear({x + lane, 0, southRoad + 12}, {x + lane, 0, northRoad - 12})) << x;
        for (float z : {southRoad, highStreet, northRoad})
            EXPECT_TRUE(IsClear({westRoad + 12, 0, z + lane}, {eastRoad - 12, 0, z + lane})) << z;
    }
    // A driveway entry without a width is skipped; the others are swept from the plot's setback to
    // z = 1 in the plot's own coordinates.
    for (const Plot& plot : plots)
        for (const auto& [x, width] : plot.driveways)
            if (width > 0) EXPECT_TRUE(IsClear(plot.ToTown({x, 0, setback}), plot.ToTown({x, 0, 1}))) << plot.name << x;
}

TEST_F(Town, EveryStopAndCarSpotCanBeWalkedTo) {
    rig.Root().Add<NavSurface>(Bounds{origin + Vec3(westEdge, -2, southEdge), origin + Vec3(eastEdge, 4, northEdge)});
    const Vec3 start = origin + Vec3(middleRoad, 0, highStreet);
    // Names are numbered from 0, so six bus stops are "bus stop 0" to "bus stop 5". A count that
    // is too high fails at the missing node, but one that is too low leaves the extra places
    // untested.
    const std::pair<std::string_view, int> series[] = {
        {"bus stop", 6}, {"seller spot", 9}, {"super car", 3}, {"reward platform", 4}};
    for (const auto& [name, count] : series)
        for (int i = 0; i < count; ++i) {
            const Node* point = town.Find(fmt::format("{} {}", name, i));
            ASSERT_TRUE(point) << name << i;
            // Where a place has an "arrival" child, that is the point to be reached, not the
            // place's own position.
            if (const Node* arrival = point->Find("arrival")) point = arrival;
            EXPECT_TRUE(Navigation::FindPath(start, point->Position()).IsComplete()) << name << i;
        }
}

}  // namespace
}  // namespace forecourt
