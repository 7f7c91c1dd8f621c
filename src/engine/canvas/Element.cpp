/*
 * Measures, places, paints and hit-tests a tree of rectangles, each step recursing from an element
 * to its children. Sizes are cached, a change clears the caches up to the root, and asking for a
 * size or transform has the canvas lay out first. A parent's `FlowLayout` asks for `NaturalWidth`,
 * then `HeightFor`, then calls `Place`, which runs `Arrange` for the next level down. `Paint`,
 * `Pick` and `ToCanvas` all build on `ToParent` and `ChildShift`, so a change to either moves
 * drawing and pointing together.
 */
#include "engine/canvas/Element.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/FlowLayout.h"

namespace forecourt {
namespace {

/// The upright rectangle round the corners of `rect`, once `map` has moved them.
Rect Mapped(const Rect& rect, const auto& map) {
    // All four corners count, since a rotation can make any of them the outermost: a 10 by 10
    // square turned by 45 degrees needs a box about 14.1 wide.
    Rect around{map(rect.min), map(rect.min)};
    for (const Vec2& corner : {Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
        const Vec2 point = map(corner);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

}  // namespace

bool Element::IsVisible() const {
    // Fading is judged one element at a time, not as a product: 0.05 inside 0.05 still counts as
    // visible.
    if (!IsLive() || IsTransparent()) return false;
    const Element* parent = Parent();
    return parent ? parent->IsVisible() : GetCanvas() != nullptr;
}

bool Element::IsInteractableInTree() const {
    const Element* parent = Parent();
    return isInteractable && (!parent || parent->IsInteractableInTree());
}

Layout& Element::EditLayout() {
    // The caches are cleared before the caller writes, so a write after the next layout would go
    // unnoticed.
    InvalidateLayout();
    return layout;
}

Element* Element::Parent() const { return GetNode().Parent()->Get<Element>(); }

std::vector<Element*> Element::Children() const {
    std::vector<Element*> children;
    for (const Node* node : GetNode().Children())
        if (Element* child = node->IsActive() ? node->Get<Element>() : nullptr; child && child->IsLive())
            children.push_back(child);
    return children;
}

Canvas* Element::GetCanvas() const {
    const Element* parent = Parent();
    return parent ? parent->GetCanvas() : GetNode().Get<Canvas>();
}

Vec2 Element::Size() const {
    LayOutCanvas();
    return placed.Size();
}

Transform2D Element::ToCanvas() const {
    LayOutCanvas();
    Transform2D transform = ToParent();
    // An ancestor's `ChildShift` applies before its own placing, to match the nesting in `Paint`.
    // The easing of an `entrance` is left out, so this gives the resting place.
    for (const Element* above = Parent(); above; above = above->Parent())
        transform = above->ToParent() * Transform2D::Move(above->ChildShift()) * transform;
    return transform;
}

Rect Element::RectOnCanvas() const { return Mapped({{}, Size()}, ToCanvas()); }

Rect Element::RectInPixels() const {
    const Canvas* canvas = GetCanvas();
    bool isInSight = canvas != nullptr;
    const Rect pixels = Mapped(RectOnCanvas(), [&](Vec2 point) {
        const std::optional<Vec2> pixel = isInSight ? canvas->PixelAt(point) : std::nullopt;
        // Once false it stays false, so a single corner without a pixel empties the whole result.
        isInSight = pixel.has_value();
        return pixel.value_or(Vec2());
    });
    return isInSight ? pixels : Rect{};
}

Vec2 Element::FromPixel(Vec2 pixel) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? ToCanvas().Inverse()(canvas->PointAt(pixel).value_or(Vec2())) : Vec2();
}

void Element::MoveToPixel(Vec2 pixel) {
    const Element* parent = Parent();
    if (!parent) return;
    const Vec2 wanted = parent->FromPixel(pixel) - parent->ChildShift();
    // `FromPixel` has already brought `placed` up to date. For a wanted x of 300, a placed edge at
    // 20 and a pivot of 0.5 on a width of 100, the offset is 300 - 20 - 50 = 230.
    offset = wanted - placed.min - layout.pivot.value_or(Vec2()) * placed.Size();
}

void Element::InvalidateLayout() {
    // Whatever is not live forgets its layout when it is enabled.
    for (Element* element = this; element && element->IsLive(); element = element->Parent()) {
        // An empty `measuredWidth` differs from every width, so `HeightFor` measures again before
        // it returns `measuredHeight`.
        element->naturalWidth = element->measuredWidth = std::nullopt;
        // Without this, `Place` would skip `Arrange` for an ancestor whose size stays the same,
        // and the change below it would not be reached.
        element->isArranged = false;
    }
}

float Element::ContentWidth() { return FlowLayout(*this).NaturalWidth(); }

float Element::ContentHeight(float width) { return FlowLayout(*this).HeightFor(width); }

void Element::Arrange(Vec2 size) { FlowLayout(*this).Arrange(size); }

void Element::OnEnable() {
    InvalidateLayout();
    entered.Jump(0);
    entered.To(1);
    OnShow();
}

void Element::OnDisable() {
    // Starts at the parent, because the loop in `InvalidateLayout` stops at once at an element
    // that is not live.
    if (Element* parent = Parent()) parent->InvalidateLayout();
    SetHovered(false);
    OnHide();
}

float Element::NaturalWidth() {
    if (!naturalWidth) {
        // A set width already includes the padding. Otherwise, content of 90.2 with 16 of padding
        // asks for 107.
        const float wanted = layout.width ? *layout.width : std::ceil(ContentWidth() + layout.padding.Size().x);
        naturalWidth = std::max(std::min(wanted, layout.maxSize.x), layout.minSize.x);
    }
    return *naturalWidth;
}

float Element::HeightFor(float width) {
    if (measuredWidth != width) {
        const Vec2 padding = layout.padding.Size();
        const float wanted = layout.height ? *layout.height : std::ceil(ContentHeight(width - padding.x) + padding.y);
        measuredHeight = std::max(std::min(wanted, layout.maxSize.y), layout.minSize.y);
        measuredWidth = width;
    }
    return measuredHeight;
}

void Element::Place(const Rect& inParent) {
    // The flag goes up before `Arrange` runs, so that an invalidation from within it is kept for
    // the next time. A move without a new size needs no `Arrange`, as children are placed in this
    // element's own space.
    const bool isUpToDate = std::exchange(isArranged, true) && inParent.Size() == placed.Size();
    placed = inParent;
    if (!isUpToDate) Arrange(placed.Size());
}

void Element::LayOutCanvas() const {
    if (Canvas* canvas = GetCanvas()) canvas->LayOut();
}

Transform2D Element::ToParent() const {
    const Transform2D move = Transform2D::Move(placed.min + offset);
    if (rotation == 0 && scale == Vec2(1)) return move;
    return move * Transform2D::About(layout.pivot.value_or(Vec2(0.5f)) * placed.Size(), rotation, scale);
}

void Element::ApplyEffects(Overlay& overlay) const {
    overlay.Fade(alpha);
    const float share = entrance ? entered.Value() : 1;
    if (share == 1) return;
    overlay.Fade(share);
    // With an offset of 40 and a scale of 0.9, a share of 0.25 leaves it 30 units away at a scale
    // of 0.925.
    overlay.Transform(Transform2D::Move(entrance->offset * (1 - share)) *
                      Transform2D::About(Area().Centre(), 0, Vec2(Lerp(entrance->scale, 1.f, share))));
}

void Element::PaintBackground(Overlay& overlay) const {
    if (shadow) overlay.Shadow(Area(), look.corners, *shadow);
    if (look.color.a == 0 && !look.endColor && look.borderWidth == 0) return;
    // One unit over, so that the smooth edge falls outside the screen.
    overlay.Box(bleeds ? Mapped(GetCanvas()->Extent().Grown(1), ToCanvas().Inverse()) : Area(), look);
}

void Element::Paint(Overlay& overlay) const {
    if (IsTransparent()) return;
    const Overlay::Scope own(overlay);
    overlay.Transform(ToParent());
    ApplyEffects(overlay);
    PaintBackground(overlay);
    if (painter) painter(overlay, Area());
    PaintContent(overlay);
    {
        const Overlay::Scope inside(overlay);
        // Clips before the shift, or the clipped area would move along with the children.
        if (clipsChildren) overlay.Clip(Area());
        overlay.Transform(Transform2D::Move(ChildShift()));
        for (const Element* child : Children())
            if (!clipsChildren || overlay.Shows(Mapped(child->Area(), child->ToParent()))) child->Paint(overlay);
    }
    PaintOverChildren(overlay);
}

Element* Element::Pick(Vec2 inParent) {
    if (IsTransparent() || catches == Catch::Never) return nullptr;
    const Vec2 point = ToParent().Inverse()(inParent);
    const bool isInside = Area().Contains(point);
    // Children may reach outside the rectangle, so they are asked even when the point misses it,
    // unless they are clipped.
    if (isInside || !clipsChildren) {
        const std::vector<Element*> children = Children();
        for (std::size_t i = children.size(); i-- > 0;)
            if (Element* found = children[i]->Pick(point - ChildShift())) return found;
    }
    const bool isSolid = catches == Catch::Always || look.color.a > 0;
    // A filled element that bleeds catches outside its rectangle too, as its background is painted
    // there.
    return catches == Catch::Everywhere || (isSolid && (isInside || bleeds)) ? this : nullptr;
}

void Element::SetHovered(bool on) {
    if (std::exchange(isHovered, on) == on) return;
    OnHover(on);
    hoverChanged(on);
}

Tween tween::Fade(Element& element, float alpha, float seconds) {
    return To(element, element.alpha, alpha, seconds).InRealTime();
}

Tween tween::Slide(Element& element, Vec2 offset, float seconds) {
    return To(element, element.offset, offset, seconds).InRealTime();
}

Tween tween::Zoom(Element& element, float scale, float seconds) {
    return To(element, element.scale, Vec2(scale), seconds).InRealTime();
}

Tween tween::Turn(Element& element, float degrees, float seconds) {
    return To(element, element.rotation, degrees, seconds).InRealTime();
}

Tween tween::Tint(Element& element, Color color, float seconds) {
    const auto get = [&element] { return element.GetColor(); };
    return Property(element, get, [&element](Color now) { element.SetColor(now); }, color, seconds).InRealTime();
}

Tween tween::Height(Element& element, float height, float seconds) {
    const auto get = [&element] { return element.Size().y; };
    // Each step clears the cached layout up to the root, so neighbours move along with the
    // changing height.
    const auto set = [&element](float now) { element.EditLayout().height = now; };
    return Property(element, get, set, height, seconds).InRealTime();
}

}  // namespace forecourt
