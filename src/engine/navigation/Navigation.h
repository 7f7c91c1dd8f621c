#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace forecourt {

/// A way on foot, straight from corner to corner.
struct NavPath {
    /// A partial path ends as near to the goal as one can get. An invalid one has an end that is off every surface.
    /// From the best to the worst.
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;

    bool IsComplete() const { return status == Status::Complete; }
    float Length() const;
};

/// Questions about the live `NavSurface`s.
class Navigation {
public:
    /// How far off a surface the end of a path may lie, sideways and in height.
    static constexpr Vec3 tolerance{1, 2, 1};

    /// A path lies on one surface: of those that hold both ends, the one enabled last.
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// The nearest walkable point, if there is one within `radius`.
    static std::optional<Vec3> NearestPoint(Vec3 point, float radius);
};

}  // namespace forecourt
