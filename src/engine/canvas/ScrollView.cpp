/*
 * Shifts its children along one axis by a stored position and draws a thumb for it. Arrange finds
 * the range, which is what the content needs beyond the room there is. Pointers calls Grab, Drag
 * and LetGo; OnUpdate turns the dragged distance into a speed and lets the list coast on it
 * afterwards.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr float barWidth = 6, barGrip = 20, shortestThumb = 48;
/// The share of its speed that a flung list keeps for a second, and the speed at which it stops.
constexpr float speedKept = 0.03f, restingSpeed = 20;
/// Shown beyond a revealed widget, so that its focus ring and the start of the next one are in sight.
constexpr float revealMargin = 32;

}  // namespace

ScrollView::ScrollView() {
    clipsChildren = true;
    catches = Catch::Always;
    EditLayout().flow = Flow::Column;
}

// After ScrollToEnd the stored position is infinite, so this gives 300 for a range of 300, and 450
// once the range has grown to that.
float ScrollView::Position() const { return std::min(position, Range()); }

float ScrollView::Range() const { return Size() != Vec2() ? range : 0; }

void ScrollView::ScrollTo(float wanted) {
    position = std::max(wanted, 0.f);
    speed = 0;
}

void ScrollView::ScrollToEnd() { ScrollTo(std::numeric_limits<float>::infinity()); }

bool ScrollView::ScrollBy(float distance) {
    const float before = Position();
    // Starts from the limited position and stores a finite one, which ends any following of the
    // end. An unchanged position tells OnUpdate that the list has hit an end.
    position = std::clamp(before + distance, 0.f, range);
    return position != before;
}

void ScrollView::Reveal(const Element& inside) {
    const Transform2D toOwn = ToCanvas().Inverse();
    const Rect rect = inside.RectOnCanvas();
    const float start = toOwn(rect.min)[Axis()], end = toOwn(rect.max)[Axis()], length = Area().max[Axis()];
    if (start >= 0 && end <= length) return;
    speed = 0;
    // In a view of 400, a widget from 380 to 450 scrolls by min(380, 82) = 82. One from 100 to 700
    // can't fit, so it scrolls by 100, to its start.
    ScrollBy(start < 0 ? start - revealMargin : std::min(start, end + revealMargin - length));
}

ScrollView* ScrollView::Around(const Element& element) {
    // Starts at the parent, so a list is never its own answer.
    return element.GetNode().Parent()->GetInParents<ScrollView>();
}

void ScrollView::Grab(Vec2 point) {
    isHeld = true;
    isHeldByBar = IsOnBar(point);
    heldAt = point[Axis()];
    // A press on the bar beside the thumb brings the thumb there.
    if (const Rect thumb = Thumb(); isHeldByBar && (heldAt < thumb.min[Axis()] || heldAt > thumb.max[Axis()])) {
        // Pretends that the thumb was held by its centre, so the drag to the point carries the
        // centre there.
        heldAt = thumb.Centre()[Axis()];
        Drag(point);
    }
}

void ScrollView::Drag(Vec2 point) {
    const float moved = point[Axis()] - std::exchange(heldAt, point[Axis()]);
    if (isHeldByBar) {
        // Scales the thumb's travel to the range. With a length of 400, a range of 600 and a thumb
        // of 160, moving 24 of the 240 scrolls by 60.
        ScrollBy(moved * range / std::max(Area().max[Axis()] - Thumb().Size()[Axis()], 1.f));
    } else {
        ScrollBy(-moved);
        // Dragging by the bar leaves this alone, so letting go of the bar does not fling the list.
        draggedInFrame -= moved;
    }
}

bool ScrollView::IsOnBar(Vec2 point) const { return point[1 - Axis()] > Area().max[1 - Axis()] - barGrip; }

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta(), dragged = std::exchange(draggedInFrame, 0);
    if (seconds <= 0) return;
    if (isHeld || dragged != 0) {
        // Halves the speed in each frame without movement, so a finger that rests before lifting
        // hardly flings. The dragged distance is also tested for a drag that ended within this
        // frame.
        speed = Lerp(speed, dragged / seconds, 0.5f);
    } else if (speed != 0) {
        const bool goesOn = std::abs(speed) > restingSpeed && ScrollBy(speed * seconds);
        // The power of the elapsed time makes the slowing independent of the frame rate.
        speed = goesOn ? speed * std::pow(speedKept, seconds) : 0;
    }
}

void ScrollView::OnHide() { speed = 0; }

void ScrollView::Arrange(Vec2 size) {
    const Vec2 room = size - GetLayout().padding.Size();
    range = std::max(0.f, Axis() == 0 ? ContentWidth() - room.x : ContentHeight(room.x) - room.y);
    // The children are arranged in the full length of the content, not in the visible part.
    size[Axis()] += range;
    Element::Arrange(size);
}

Vec2 ScrollView::ChildShift() const {
    Vec2 shift;
    shift[Axis()] = -std::round(std::min(position, range));
    return shift;
}

void ScrollView::PaintOverChildren(Overlay& overlay) const {
    if (range > 0) overlay.Box(Thumb(), {.color = barColor, .corners = barWidth});
}

Rect ScrollView::Thumb() const {
    const int along = Axis(), across = 1 - along;
    Rect thumb = Area();
    // The thumb takes the visible share of the content: a view of 400 with a range of 600 gives
    // 160. Very long lists stop at the shortest length.
    const float length = thumb.max[along], thumbLength = std::max(length * length / (length + range), shortestThumb);
    thumb.min[across] = thumb.max[across] - barWidth;
    thumb.min[along] = (length - thumbLength) * InverseLerp(0, range, position);
    thumb.max[along] = thumb.min[along] + thumbLength;
    return thumb;
}

}  // namespace forecourt
