/*
 * Computes driving routes on the town's plan and shifts them to where the town stands.
 */
#include "support/TownRoutes.h"

#include "content/places/TownPlan.h"

namespace forecourt {

std::vector<Vec3> InTown(const std::vector<Vec2>& route) {
    std::vector<Vec3> points;
    for (const Vec2& point : route) points.push_back(plan::origin + Vec3(point.x, 0, point.y));
    return points;
}

std::vector<Vec2> RingRoadBends() {
    // The middle of the road plus the lane offset: going round anticlockwise, the right-hand lane
    // is the outer one.
    constexpr float laneRadius = plan::bendRadius + plan::roadWidth / 2 + laneOffset;
    constexpr float inset = plan::bendRadius + plan::roadWidth / 2;
    constexpr Vec2 bends[] = {{plan::eastRoad - inset, plan::northRoad - inset},
                              {plan::westRoad + inset, plan::northRoad - inset},
                              {plan::westRoad + inset, plan::southRoad + inset},
                              {plan::eastRoad - inset, plan::southRoad + inset}};
    constexpr int stepsABend = 3;
    std::vector<Vec2> route;
    for (int bend = 0; bend < 4; ++bend)
        for (int step = 0; step <= stepsABend; ++step) {
            // Bend 1 at step 2 gives 90 + 60 = 150 degrees. Each bend starts at the angle where
            // the last ended, so a straight joins them.
            const float angle = glm::radians(90.f * bend + 90.f / stepsABend * step);
            route.push_back(bends[bend] + laneRadius * Vec2(std::cos(angle), std::sin(angle)));
        }
    return route;
}

}  // namespace forecourt
