/*
 * Keeps a rectangle as two corners and tests overlap by whether the intersection is empty, so
 * rectangles that merely touch do not overlap.
 */
#pragma once

#include "engine/math/Math.h"

namespace forecourt {

/// A rectangle on a screen, a canvas or a picture: x runs right and y down.
struct Rect {
    Vec2 min, max;

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    // The far edges are left out, so a point on an edge shared by two neighbours belongs to one of
    // them.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    // Rectangles that are apart give crossed corners, such as min 5 and max 2, which `IsEmpty`
    // reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace forecourt
