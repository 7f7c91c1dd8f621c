#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace forecourt {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip = {}) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int side = 0; side < 6; ++side) planes[side] = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
    }

    /// Never false for a box that shows; sometimes true for one just outside a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec3 centre = box.Centre(), reach = box.Size() / 2.f;
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace forecourt
