/*
 * Turns boxes, shadows, arcs, lines and sprites into triangles, grouped in batches by shading and
 * texture. Each call multiplies the current alpha into its colours, describes itself as a Shape
 * and picks the area to cover; AddQuad then applies the transform, clips and appends. Rectangles
 * stay in the caller's units until AddQuad, while the clip is kept in the space after the
 * transform. Soft edges need room outside the shape, so most areas are grown by Fringe.
 */
#include "engine/render/Overlay.h"

namespace forecourt {
namespace {

/// A box with an inside of fewer pixels is not worth splitting into a costly edge and a cheap middle.
constexpr float leastSplitArea = 2000;
/// How far a round corner reaches in along its diagonal, as a share of its radius.
constexpr float cornerInset = 0.3f;
/// A gap so far below zero that the wedge cuts nothing.
constexpr Vec3 noWedge{0, pi, -1e6f};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Absolute axes give the upright box round a turned one: a unit square turned by 45 degrees comes
// out about 1.41 wide.
Rect BoundsOf(const Rect& rect, const Transform2D& transform) {
    const glm::mat2 reach(glm::abs(transform.axes[0]), glm::abs(transform.axes[1]));
    return Rect::Around(transform(rect.Centre()), reach * rect.Size());
}

Vec4 Premultiplied(Color color, float alpha) { return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a * alpha); }

Pixel Packed(Vec4 color) {
    // Adding a half rounds to the nearest byte, as the conversion alone would cut the fraction
    // off.
    const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// A radius of 50 on a box of 100 by 20 is held to 10.
Vec4 Radii(Corners corners, const Rect& rect) {
    const Vec4 asked(corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft);
    return glm::clamp(asked, 0.f, std::min(rect.Size().x, rect.Size().y) / 2);
}

float Largest(Vec4 values) { return std::max({values.x, values.y, values.z, values.w}); }

// A start of 0 and a sweep of -90 give a middle at -45 degrees and a half sweep of 45, so the
// direction shows only in the middle. A full turn has no ends to cut.
Vec3 Wedge(float startDegrees, float sweepDegrees, float gap) {
    if (std::abs(sweepDegrees) >= 360) return noWedge;
    return {glm::radians(startDegrees + sweepDegrees / 2), glm::radians(std::abs(sweepDegrees) / 2), gap / 2};
}

int AxisOf(Towards towards) { return towards == Towards::Down || towards == Towards::Up; }
bool IsBackwards(Towards towards) { return towards == Towards::Left || towards == Towards::Up; }

/// The part of `cover` that a linear fill of `rect` leaves.
Rect Filled(Rect cover, const Rect& rect, const Fill& fill) {
    // Only the edge that moves is set, so the other sides keep the fringe that cover brings along.
    // For a rect from 0 to 100 filled by .25, Right ends at 25 and Left begins at 75.
    const int axis = AxisOf(fill.towards);
    if (IsBackwards(fill.towards))
        cover.min[axis] = Lerp(rect.max[axis], rect.min[axis], fill.amount);
    else
        cover.max[axis] = Lerp(rect.min[axis], rect.max[axis], fill.amount);
    return cover;
}

/// A convex outline, with each point both before and after the transform.
struct Polygon {
    struct Point {
        Vec2 source, placed;
    };

    /// Keeps the side of a line where `side * (placed[axis] - limit)` is not negative.
    void Cut(int axis, float limit, float side) {
        const auto inside = [&](int i) { return side * (points[i].placed[axis] - limit); };
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            if (inside(i) >= 0) kept.Add(points[i]);
            // A new point is needed only where the edge truly crosses the line. A corner lying on
            // the line gives a product of 0 and has already been kept, so it is not added twice.
            if (inside(i) * inside(next) >= 0) continue;
            // With distances of 3 and -1 the crossing lies 3/4 of the way to the next point.
            // Mixing source by the same share keeps colours and texture in place after a cut.
            const float share = inside(i) / (inside(i) - inside(next));
            kept.Add({glm::mix(points[i].source, points[next].source, share),
                      glm::mix(points[i].placed, points[next].placed, share)});
        }
        *this = kept;
    }
    void Add(Point point) {
        if (count < std::ssize(points)) points[count++] = point;
    }

    // Cutting a convex outline adds at most one point, so a quad cut by the clip's four sides fits
    // in 8.
    std::array<Point, 8> points;
    int count = 0;
};

}  // namespace

/// What the vertices of one thing are made from.
struct Overlay::Shape {
    Rect rect;
    Vec4 color, endColor = color;
    Towards gradient = Towards::Down;
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// The parts that are the same at every vertex.
    Vertex pattern;

    Vertex At(Polygon::Point point) const {
        // The share comes from the point before the transform, so turning or clipping does not
        // shift the gradient. In the fringe it runs below 0 or above 1, and Packed clamps the
        // colour.
        const Vec2 share = (point.source - rect.min) / rect.Size();
        const float along = IsBackwards(gradient) ? 1 - share[AxisOf(gradient)] : share[AxisOf(gradient)];
        Vertex vertex = pattern;
        vertex.position = point.placed;
        vertex.local = point.source - rect.Centre();
        vertex.uv = uv.min + uv.Size() * share;
        vertex.color = Packed(Lerp(color, endColor, along));
        return vertex;
    }
};

void Overlay::Clip(const Rect& rect) { state.clip = state.clip.Intersection(BoundsOf(rect, state.transform)); }

// A transform squashed flat has a pixel scale of 0. Stopping here keeps Box, Shadow and Arc from
// dividing by it.
bool Overlay::Shows(const Rect& rect) const {
    return state.alpha > 0 && PixelScale() > 0 && !rect.IsEmpty() &&
           state.clip.Overlaps(BoundsOf(rect, state.transform));
}

void Overlay::Box(const Rect& asked, const BoxLook& look) {
    if (!Shows(asked) || look.fill.amount <= 0) return;
    const Rect rect = Snapped(asked, look.corners != Corners());
    const float pixel = 1 / PixelScale();
    float border = std::max(look.borderWidth, 0.f);
    // On the pixel grid a border is a whole number of pixels, and at least one, so a thin one
    // never vanishes.
    if (border > 0 && IsOnPixelGrid()) border = std::max(std::round(border / pixel), 1.f) * pixel;

    const bool isPartial = look.fill.amount < 1, isSwept = isPartial && look.fill.kind == Fill::Kind::Radial;
    const float sweep = look.fill.amount * (look.fill.isClockwise ? 360 : -360);
    const Shape shape{rect,
                      Premultiplied(look.color, state.alpha),
                      Premultiplied(look.endColor.value_or(look.color), state.alpha),
                      look.gradient,
                      look.texture,
                      look.uv,
                      {.borderColor = Packed(Premultiplied(look.borderColor, border > 0 ? state.alpha : 0)),
                       .extent = {rect.Size() / 2.f, border},
                       .corners = Radii(look.corners, rect),
                       .detail = isSwept ? Wedge(look.fill.startDegrees, sweep, 0) : noWedge}};
    // A box with no colour of its own still has to draw its border.
    const bool isClear = shape.color.a <= 0 && shape.endColor.a <= 0;
    if (isClear && border == 0) return;

    const Shading middle = look.texture ? Shading::Sprite : Shading::Flat;
    const Shading edge = look.texture || isSwept ? Shading::Picture : Shading::Box;
    const Rect outer = rect.Grown(Fringe());
    // With a largest radius of 10, a border of 2 and a fringe of 1, the middle begins 3 + 2 + 1 =
    // 6 in from each side. A round corner comes in by about .293 of its radius on each axis, so .3
    // just clears it.
    const Rect inner = rect.Grown(-(Largest(shape.pattern.corners) * cornerInset + border + Fringe()));
    // A partial box goes wholly through the edge shading. A linear fill is cut by its geometry,
    // while a radial one covers the full box and leaves the cut to the wedge.
    if (isPartial) {
        AddQuad(shape, edge, CornersOf(isSwept ? outer : Filled(outer, rect, look.fill)));
    } else if (look.corners == Corners() && border == 0 && IsOnPixelGrid()) {
        // A square box on whole pixels has no soft edge, so it needs neither fringe nor frame.
        AddQuad(shape, middle, CornersOf(rect));
    } else if (inner.IsEmpty() || inner.Size().x * inner.Size().y < leastSplitArea * pixel * pixel) {
        AddQuad(shape, edge, CornersOf(outer));
    } else {
        if (!isClear) AddQuad(shape, middle, CornersOf(inner));
        AddFrame(shape, edge, outer, inner);
    }
}

void Overlay::Shadow(const Rect& asked, Corners corners, const BoxShadow& shadow) {
    // A blur of 16 with an offset of 4 down reaches 20 on every side, more than needed at the top
    // but one simple rectangle.
    const float reach = shadow.blur + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y));
    if (asked.IsEmpty() || shadow.color.a <= 0 || !Shows(asked.Grown(reach))) return;
    const Rect rect = Snapped(asked, corners != Corners());
    const Shape shape{.rect = rect,
                      .color = Premultiplied(shadow.color, state.alpha),
                      .pattern = {.extent = {rect.Size() / 2.f, 0},
                                  .corners = Radii(corners, rect),
                                  .detail = {shadow.offset, std::max(shadow.blur, Fringe())}}};
    // The hole is smaller than the box, so that the frame also covers the corners that the
    // rounding leaves open.
    AddFrame(shape, Shading::Shadow, rect.Grown(reach + Fringe()),
             rect.Grown(-(Largest(shape.pattern.corners) * cornerInset + Fringe())));
}

void Overlay::Arc(const ArcShape& arc, Color color) {
    const Rect rect = Rect::Around(arc.centre, Vec2(2 * arc.outerRadius));
    if (arc.sweepDegrees == 0 || !Shows(rect)) return;
    // A full ring has no ends to round.
    const bool hasRoundEnds = arc.hasRoundEnds && std::abs(arc.sweepDegrees) < 360;
    const Shape shape{.rect = rect,
                      .color = Premultiplied(color, state.alpha),
                      .pattern = {.extent = {arc.innerRadius, arc.outerRadius, hasRoundEnds},
                                  .detail = Wedge(arc.startDegrees, arc.sweepDegrees, arc.gap)}};

    // Cover only the part of the disc that the arc passes through.
    constexpr int samples = 16;
    // It starts inside out, so the first point sets all four sides.
    Rect cover{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const float step = glm::radians(std::clamp(arc.sweepDegrees, -360.f, 360.f)) / samples;
    for (int i = 0; i <= samples; ++i) {
        const float angle = glm::radians(arc.startDegrees) + step * i;
        // The arc bulges beyond the straight line between two samples. In a full ring they are
        // 22.5 degrees apart, and dividing by the cosine of half that pushes the outer points out
        // by about 2%, enough to hold the bulge.
        for (const float radius : {arc.innerRadius, arc.outerRadius / std::cos(step / 2)}) {
            // Angle 0 points up, as y runs down, and growing angles turn clockwise.
            const Vec2 point = arc.centre + radius * Vec2(std::sin(angle), -std::cos(angle));
            cover = {glm::min(cover.min, point), glm::max(cover.max, point)};
        }
    }
    const float endRadius = hasRoundEnds ? (arc.outerRadius - arc.innerRadius) / 2 : 0;
    AddQuad(shape, Shading::Arc, CornersOf(cover.Grown(endRadius + Fringe())));
}

void Overlay::Line(Vec2 from, Vec2 to, float width, Color color) {
    // Puts the transform back once the line is added.
    const Scope scope(*this);
    const Vec2 along = to - from;
    Transform(Transform2D::About(from, glm::degrees(std::atan2(along.y, along.x))));
    // The line is laid along x and turned about its start. With length 10 and width 4 the box is
    // 14 by 4, and its radius is held to 2, which makes the ends half discs. Equal points leave a
    // dot.
    Box(Rect::At(from, {glm::length(along), 0}).Grown(width / 2), {.color = color, .corners = width});
}

void Overlay::Sprite(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv, Color tint) {
    if (rect.IsEmpty() || state.alpha <= 0) return;
    AddQuad({.rect = rect, .color = Premultiplied(tint, state.alpha), .texture = texture, .uv = uv}, Shading::Sprite,
            CornersOf(rect));
}

void Overlay::Clear() {
    vertices.clear();
    indexes.clear();
    batches.clear();
    state = {};
}

float Overlay::PixelScale() const {
    // Uneven scales are averaged by area: 2 across and 8 down count as 4.
    return std::sqrt(std::abs(glm::determinant(state.transform.axes))) *
           (worldPixelsPerUnit > 0 ? worldPixelsPerUnit : 1);
}

bool Overlay::IsOnPixelGrid() const {
    const glm::mat2& axes = state.transform.axes;
    // Turned, mirrored and unevenly scaled transforms all fail this, as does an overlay in the
    // world.
    return worldPixelsPerUnit == 0 && axes[0].x > 0 && axes[0].x == axes[1].y && axes[0].y == 0 && axes[1].x == 0;
}

Rect Overlay::Snapped(const Rect& rect, bool keepsProportions) const {
    if (!IsOnPixelGrid()) return rect;
    const Rect exact = BoundsOf(rect, state.transform);
    // Square boxes that touch must go on touching, and a disc must stay round.
    const Vec2 corner = glm::round(exact.min);
    // Rounding the edges makes boxes from 0 to 10.5 and from 10.5 to 21 both meet at 11, though
    // one is then 11 wide and the other 10. Rounding the size instead gives equal sides equal
    // lengths wherever they lie.
    const Vec2 size = keepsProportions ? glm::round(exact.Size()) : glm::round(exact.max) - corner;
    // Nothing shrinks below one pixel, and the result goes back to the caller's units because
    // AddQuad transforms it again.
    return BoundsOf(Rect::At(corner, glm::max(size, 1.f)), state.transform.Inverse());
}

float Overlay::Fringe() const { return (IsOnPixelGrid() ? 1 : 2) / PixelScale(); }

void Overlay::AddQuad(const Shape& shape, Shading shading, const Quad& quad) {
    // Clipping the triangles themselves works in the world too, and never splits a batch.
    Polygon polygon;
    // The clip is convex, so a quad with all its corners inside needs no cutting.
    bool isInside = true;
    for (const Vec2& corner : quad) {
        polygon.Add({corner, state.transform(corner)});
        isInside &= state.clip.Contains(state.transform(corner));
    }
    for (int axis = 0; axis < 2 && !isInside; ++axis) {
        polygon.Cut(axis, state.clip.min[axis], 1);
        polygon.Cut(axis, state.clip.max[axis], -1);
    }
    if (polygon.count < 3) return;

    // Only the latest batch may be extended; joining an earlier one would change what is drawn
    // over what.
    if (batches.empty() || batches.back().shading != shading || batches.back().texture != shape.texture)
        batches.push_back({shading, shape.texture});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < polygon.count; ++i) vertices.push_back(shape.At(polygon.points[i]));
    // The triangles fan out from the first point, which works because the outline is convex: 5
    // points give 3 triangles and 9 indexes.
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indexes.insert(indexes.end(), {first, i - 1, i});
    batches.back().indexCount += 3 * (polygon.count - 2);
}

void Overlay::AddFrame(const Shape& shape, Shading shading, const Rect& outer, const Rect& inner) {
    if (inner.IsEmpty()) return AddQuad(shape, shading, CornersOf(outer));
    const Quad out = CornersOf(outer), in = CornersOf(inner);
    // Each side is a quad from an outer edge to the inner edge beside it. Neighbours meet along
    // the slanted corners without overlapping, so translucent colours are not laid on twice.
    for (int i = 0; i < 4; ++i) AddQuad(shape, shading, {out[i], out[(i + 1) % 4], in[(i + 1) % 4], in[i]});
}

}  // namespace forecourt
