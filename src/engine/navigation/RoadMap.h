#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace forecourt {

/// Roads as lines through points, and the way along them from anywhere to anywhere, as a driver would take it.
/// Roads meet where they cross, and where a point of one lies on the other.
class RoadMap {
public:
    void AddRoad(const std::vector<Vec3>& points);

    /// Onto the nearest road, along the roads by the shortest way, and off it where it comes nearest to the goal.
    /// From `from` to `to`, both included; straight across when there are no roads.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const;

private:
    struct Link {
        int a, b;
    };
    struct OnRoad {
        int link;
        Vec3 point;
    };

    /// The point of that place, or a new one; a link that it lies on is cut in two there.
    int Join(Vec3 point);
    void Connect(int a, int b);
    OnRoad Nearest(Vec3 point) const;

    std::vector<Vec3> points;
    std::vector<Link> links;
};

}  // namespace forecourt
