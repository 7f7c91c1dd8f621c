#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace forecourt {

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box round this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(matrix * Vec4(Centre(), 1), reach * Size());
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace forecourt
