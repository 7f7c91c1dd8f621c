#include <gtest/gtest.h>

#include "engine/navigation/RoadMap.h"

namespace forecourt {
namespace {

/// Two streets crossing at the origin, and a lane off the east one that ends in a yard.
RoadMap Crossroads() {
    RoadMap roads;
    roads.AddRoad({{-100, 0, 0}, {100, 0, 0}});
    roads.AddRoad({{0, 0, -100}, {0, 0, 100}});
    roads.AddRoad({{60, 0, 0}, {60, 0, 30}, {80, 0, 30}});
    return roads;
}

TEST(RoadMap, GoesOnAtTheNearestRoadAlongTheShortestWayAndOffNearestTheGoal) {
    const RoadMap roads = Crossroads();
    const struct {
        Vec3 from, to;
        std::vector<Vec3> corners;
    } cases[] = {
        // Round the corner at the crossing, not across the block.
        {{-50, 0, 3}, {4, 0, 50}, {{-50, 0, 3}, {-50, 0, 0}, {0, 0, 0}, {0, 0, 50}, {4, 0, 50}}},
        // Into the lane, whose end is the goal.
        {{-20, 0, 0}, {80, 0, 30}, {{-20, 0, 0}, {60, 0, 0}, {60, 0, 30}, {80, 0, 30}}},
        // Along one road, with no crossing in between.
        {{10, 0, 2}, {40, 0, -2}, {{10, 0, 2}, {10, 0, 0}, {40, 0, 0}, {40, 0, -2}}},
    };
    for (const auto& [from, to, corners] : cases) {
        const std::vector<Vec3> route = roads.Route(from, to);
        ASSERT_EQ(route.size(), corners.size()) << from.x << ", " << from.z;
        for (std::size_t at = 0; at < route.size(); ++at)
            EXPECT_LT(glm::distance(route[at], corners[at]), .01f) << from.x << ", " << from.z << " corner " << at;
    }
}

TEST(RoadMap, WithoutRoadsTheWayIsStraight) {
    const std::vector<Vec3> route = RoadMap().Route({1, 0, 1}, {5, 0, 5});
    EXPECT_EQ(route, (std::vector<Vec3>{{1, 0, 1}, {5, 0, 5}}));
}

}  // namespace
}  // namespace forecourt
