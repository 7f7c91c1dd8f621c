/*
 * Paints a picture by the first route that fits: ring, texture, partly filled bar, or the plain
 * background of an element. They share the amount in `look.fill`, which the tween moves, and at 0
 * nothing is painted.
 */
#include "engine/canvas/Picture.h"

namespace forecourt {

void Picture::PaintBackground(Overlay& overlay) const {
    if (GetFill() == 0 || Area().IsEmpty()) return;
    if (ringWidth > 0) return PaintRing(overlay);
    if (look.texture) return PaintTexture(overlay);
    if (GetFill() < 1 && look.fill.kind == Fill::Kind::Linear) return PaintBar(overlay);
    Element::PaintBackground(overlay);
}

void Picture::PaintRing(Overlay& overlay) const {
    const float radius = std::min(Area().max.x, Area().max.y) / 2;
    overlay.Arc({.centre = Area().Centre(),
                 .innerRadius = radius - ringWidth,
                 .outerRadius = radius,
                 .startDegrees = look.fill.startDegrees,
                 .sweepDegrees = 360 * GetFill(),
                 .hasRoundEnds = hasRoundEnds && GetFill() < 1},
                look.color);
}

void Picture::PaintBar(Overlay& overlay) const {
    // A shorter box, where a cut one would lose its round end.
    const Towards towards = look.fill.towards;
    // The area starts at 0, so the far edge is also the length. At a fill of 0.25 and a width of
    // 200, Right covers 0 to 50 and Left covers 150 to 200.
    const int axis = towards == Towards::Right || towards == Towards::Left ? 0 : 1;
    Rect bar = Area();
    if (towards == Towards::Right || towards == Towards::Down)
        bar.max[axis] *= GetFill();
    else
        bar.min[axis] = bar.max[axis] * (1 - GetFill());
    BoxLook whole = look;
    // The box is already shortened; keeping the fill would cut it again.
    whole.fill = {};
    overlay.Box(bar, whole);
}

void Picture::PaintTexture(Overlay& overlay) const {
    Rect rect = Area();
    BoxLook fitted = look;
    // A texture of 400 by 200 in a square of 200 has ratios of 0.5 and 1. Whole takes the smaller
    // and paints 200 by 100; Crop keeps the square and shows the middle half of the texture's
    // width.
    const Vec2 texels = glm::max(Vec2(look.texture->Size()) * look.uv.Size(), 1.f), ratio = rect.Size() / texels;
    if (fit == Fit::Whole) rect = Rect::Around(rect.Centre(), texels * std::min(ratio.x, ratio.y));
    if (fit == Fit::Crop)
        fitted.uv = Rect::Around(look.uv.Centre(), look.uv.Size() * ratio / std::max(ratio.x, ratio.y));
    if (shadow) overlay.Shadow(rect, look.corners, *shadow);
    overlay.Box(rect, fitted);
}

Tween tween::FillTo(Picture& picture, float amount, float seconds) {
    return To(picture, picture.look.fill.amount, Clamp01(amount), seconds).InRealTime();
}

}  // namespace forecourt
