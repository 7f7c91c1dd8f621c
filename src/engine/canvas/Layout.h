#pragma once

#include <limits>
#include <optional>

#include "engine/math/Rect.h"

namespace forecourt {

/// A distance for each side of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Edges(float all = 0) : Edges(all, all) {}
    constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Size() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, top), rect.max - Vec2(right, bottom)}; }
};

/// Where a widget is pinned to its parent, in shares of the parent's size. Along an axis on which `min` and `max`
/// differ it stretches between them.
struct Anchor {
    Vec2 min, max;

    static constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }
};

namespace anchor {
inline constexpr Anchor topLeft = Anchor::Point(0, 0), top = Anchor::Point(0.5f, 0), topRight = Anchor::Point(1, 0);
inline constexpr Anchor left = Anchor::Point(0, 0.5f), centre = Anchor::Point(0.5f, 0.5f);
inline constexpr Anchor right = Anchor::Point(1, 0.5f), bottomLeft = Anchor::Point(0, 1);
inline constexpr Anchor bottom = Anchor::Point(0.5f, 1), bottomRight = Anchor::Point(1, 1);
inline constexpr Anchor leftSide{{0, 0}, {0, 1}}, rightSide{{1, 0}, {1, 1}};
inline constexpr Anchor topSide{{0, 0}, {1, 0}}, bottomSide{{0, 1}, {1, 1}}, whole{{0, 0}, {1, 1}};
}  // namespace anchor

/// How a widget places the children that have no anchor.
enum class Flow { Stack, Row, Column, WrappingRow, Grid };
enum class Align { Start, Centre, End, Stretch };

/// What decides a widget's rectangle and those of its children. Unless told otherwise it is as large as its content.
struct Layout {
    std::optional<float> width, height;
    Vec2 minSize, maxSize{std::numeric_limits<float>::infinity()};
    /// Its share of a row's width or a column's height. It never gets less than its own size while there is room,
    /// so give it a size of 0 for exact shares. In a column that is too short, only what grows gives way.
    float grow = 0;
    /// In place of its parent's `align`.
    std::optional<Align> alignSelf;
    Edges margin;
    /// Takes it out of its parent's flow, padding and size.
    std::optional<Anchor> anchor;
    /// The point of it that lies on the anchor and that it turns and scales about, in shares of its size. Without one,
    /// it keeps inside its parent and turns about its centre.
    std::optional<Vec2> pivot;

    Flow flow = Flow::Stack;
    int columns = 1;
    Edges padding;
    float gap = 0;
    /// Where the children go along the flow when room is left; `Stretch` spreads them out.
    Align justify = Align::Start;
    /// Where each child goes across the flow.
    Align align = Align::Stretch;
};

}  // namespace forecourt
