#include "engine/navigation/RoadMap.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <queue>
#include <utility>

namespace forecourt {
namespace {

/// Nearer than this, two points are one, and a point lies on a line.
constexpr float sameSpot = .5f;

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(b - a)); }

/// The point of the line from `a` to `b` that comes nearest to `point`, seen from above.
Vec3 NearestOnLine(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 line = Flat(b - a);
    const float squared = glm::dot(line, line);
    const float share = squared > 0 ? std::clamp(glm::dot(Flat(point - a), line) / squared, 0.f, 1.f) : 0;
    return a + (b - a) * share;
}

/// Where two lines cross, seen from above, unless they only touch at an end or do not meet.
std::optional<Vec3> Crossing(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec2 r(b.x - a.x, b.z - a.z), s(d.x - c.x, d.z - c.z), ac(c.x - a.x, c.z - a.z);
    const float across = r.x * s.y - r.y * s.x;
    if (std::abs(across) < 1e-6f) return std::nullopt;
    const float t = (ac.x * s.y - ac.y * s.x) / across, u = (ac.x * r.y - ac.y * r.x) / across;
    constexpr float inside = 1e-3f;
    if (t <= inside || t >= 1 - inside || u <= inside || u >= 1 - inside) return std::nullopt;
    return a + (b - a) * t;
}

}  // namespace

void RoadMap::AddRoad(const std::vector<Vec3>& road) {
    for (std::size_t at = 1; at < road.size(); ++at) {
        const int a = Join(road[at - 1]), b = Join(road[at]);
        // Where it crosses another road, both meet.
        const std::vector<Link> before = links;
        for (const auto [p, q] : before)
            if (const std::optional<Vec3> crossing = Crossing(points[a], points[b], points[p], points[q]))
                Join(*crossing);
        // Points that the new stretch passes through are junctions on it.
        std::vector<int> through;
        for (int point = 0; point < static_cast<int>(points.size()); ++point)
            if (point != a && point != b &&
                FlatDistance(NearestOnLine(points[a], points[b], points[point]), points[point]) < sameSpot)
                through.push_back(point);
        std::ranges::sort(through, {}, [&](int point) { return FlatDistance(points[a], points[point]); });
        int last = a;
        for (const int point : through) Connect(std::exchange(last, point), point);
        Connect(last, b);
    }
}

int RoadMap::Join(Vec3 point) {
    for (int known = 0; known < static_cast<int>(points.size()); ++known)
        if (FlatDistance(points[known], point) < sameSpot) return known;
    points.push_back(point);
    const int added = static_cast<int>(points.size()) - 1;
    for (std::size_t link = 0; link < links.size(); ++link) {
        const auto [a, b] = links[link];
        if (FlatDistance(NearestOnLine(points[a], points[b], point), point) >= sameSpot) continue;
        links[link].b = added;
        Connect(added, b);
        break;
    }
    return added;
}

void RoadMap::Connect(int a, int b) {
    if (a != b) links.push_back({a, b});
}

RoadMap::OnRoad RoadMap::Nearest(Vec3 point) const {
    OnRoad best{-1, point};
    float nearest = std::numeric_limits<float>::infinity();
    for (int link = 0; link < static_cast<int>(links.size()); ++link) {
        const Vec3 on = NearestOnLine(points[links[link].a], points[links[link].b], point);
        if (const float distance = FlatDistance(on, point); distance < nearest) {
            nearest = distance;
            best = {link, on};
        }
    }
    return best;
}

std::vector<Vec3> RoadMap::Route(Vec3 from, Vec3 to) const {
    const OnRoad start = Nearest(from), goal = Nearest(to);
    if (start.link < 0) return {from, to};
    std::vector<Vec3> route{from, start.point};
    if (start.link != goal.link) {
        // The shortest way from the ends of the start's link to either end of the goal's.
        const int count = static_cast<int>(points.size());
        std::vector<float> distance(count, std::numeric_limits<float>::infinity());
        std::vector<int> previous(count, -1);
        using Open = std::pair<float, int>;
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        for (const int end : {links[start.link].a, links[start.link].b}) {
            distance[end] = FlatDistance(start.point, points[end]);
            open.push({distance[end], end});
        }
        while (!open.empty()) {
            const auto [reached, point] = open.top();
            open.pop();
            if (reached > distance[point]) continue;
            for (const auto [a, b] : links) {
                if (a != point && b != point) continue;
                const int next = a == point ? b : a;
                if (const float further = reached + FlatDistance(points[point], points[next]);
                    further < distance[next]) {
                    distance[next] = further;
                    previous[next] = point;
                    open.push({further, next});
                }
            }
        }
        const auto total = [&](int end) { return distance[end] + FlatDistance(points[end], goal.point); };
        int last = std::min(links[goal.link].a, links[goal.link].b,
                            [&](int one, int other) { return total(one) < total(other); });
        std::vector<Vec3> way;
        for (; last >= 0; last = previous[last]) way.push_back(points[last]);
        route.insert(route.end(), way.rbegin(), way.rend());
    }
    route.push_back(goal.point);
    route.push_back(to);
    // Joining a road right where one stands, a goal on a road, or a crossing gone straight over adds no corner.
    std::vector<Vec3> corners;
    for (const Vec3& point : route) {
        if (!corners.empty() && FlatDistance(corners.back(), point) < sameSpot) continue;
        if (corners.size() > 1 &&
            FlatDistance(NearestOnLine(corners[corners.size() - 2], point, corners.back()), corners.back()) < sameSpot)
            corners.pop_back();
        corners.push_back(point);
    }
    return corners;
}

}  // namespace forecourt
