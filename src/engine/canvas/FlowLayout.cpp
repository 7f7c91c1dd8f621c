/*
 * Turns one element's flow, alignment and anchors into sizes and places for its children. The
 * constructor splits off the anchored children, which do not count towards the parent's size, and
 * measures the widths of the rest. `Solve` then settles widths before heights; it is given a
 * height only by `Arrange`, which ends by calling `Place` on each child and so may start the same
 * work one level down. Solving overwrites the item sizes, so `Element` builds a new object for
 * each question.
 */
#include "engine/canvas/FlowLayout.h"

#include "engine/canvas/Element.h"

namespace forecourt {
namespace {

constexpr int x = 0, y = 1;

float ShareBefore(Align align) { return align == Align::End ? 1 : align == Align::Centre ? 0.5f : 0; }

}  // namespace

void FlowLayout::Item::Measure(int axis) {
    size[axis] = axis == x ? element->NaturalWidth() : element->HeightFor(size.x);
}

// The minimum comes last, so it holds against a smaller maximum, and against a negative `wanted`
// when margins exceed the room.
void FlowLayout::Item::Resize(int axis, float wanted) {
    // Whole units, so that a text is never a rounding error short of the room that it asked for.
    size[axis] = std::max(std::round(std::min(wanted, layout->maxSize[axis])), layout->minSize[axis]);
}

FlowLayout::FlowLayout(const Element& parent) : layout(parent.GetLayout()) {
    for (Element* child : parent.Children())
        (child->GetLayout().anchor ? anchored : flowing).push_back({child, &child->GetLayout()});
    for (Item& item : flowing) item.Measure(x);
}

float FlowLayout::NaturalWidth() const {
    if (layout.flow == Flow::Row || layout.flow == Flow::WrappingRow) return Length(flowing, x);
    float widest = 0;
    for (const Item& item : flowing) widest = std::max(widest, item.Outer(x));
    const int columns = layout.flow == Flow::Grid ? layout.columns : 1;
    // Every column is as wide as the widest item: 80 in 3 columns with a gap of 10 asks for 260.
    return widest * columns + Gaps(columns);
}

float FlowLayout::HeightFor(float width) { return Solve(width, std::nullopt); }

void FlowLayout::Arrange(Vec2 size) {
    const auto place = [](const Item& item, Vec2 origin) {
        const Edges& margin = item.layout->margin;
        item.element->Place(Rect::At(glm::round(origin + item.corner + Vec2(margin.left, margin.top)), item.size));
    };
    // Flowing children keep inside the padding, while anchored ones are placed against the full
    // rectangle.
    const Rect inner = layout.padding.Inside({{}, size});
    Solve(inner.Size().x, inner.Size().y);
    for (const Item& item : flowing) place(item, inner.min);
    for (Item& item : anchored) {
        Pin(item, size);
        place(item, {});
    }
}

float FlowLayout::Solve(float width, std::optional<float> height) {
    if (layout.flow == Flow::Stack) return SolveStack(width, height);
    return layout.flow == Flow::Column ? SolveColumn(width, height) : SolveLines(width, height);
}

float FlowLayout::SolveStack(float width, std::optional<float> height) {
    float tallest = 0;
    for (Item& item : flowing) {
        AlignAcross(item, x, 0, width);
        item.Measure(y);
        tallest = std::max(tallest, item.Outer(y));
        if (height) AlignAcross(item, y, 0, *height);
    }
    return tallest;
}

float FlowLayout::SolveColumn(float width, std::optional<float> height) {
    for (Item& item : flowing) {
        AlignAcross(item, x, 0, width);
        item.Measure(y);
    }
    if (height) {
        Share(flowing, y, *height);
        Justify(flowing, y, *height);
    }
    return Length(flowing, y);
}

float FlowLayout::SolveLines(float width, std::optional<float> height) {
    float top = 0;
    for (std::span<Item> rest = flowing; !rest.empty();) {
        const std::span<Item> line = TakeLine(rest, width);
        float lineHeight = 0;
        for (Item& item : line) {
            item.Measure(y);
            lineHeight = std::max(lineHeight, item.Outer(y));
        }
        // Only a plain row fills the height given; wrapped and grid lines stay as tall as their
        // tallest item.
        if (layout.flow == Flow::Row && height) lineHeight = *height;
        for (Item& item : line) AlignAcross(item, y, top, lineHeight);
        top += lineHeight + (rest.empty() ? 0 : layout.gap);
    }
    return top;
}

std::span<FlowLayout::Item> FlowLayout::TakeLine(std::span<Item>& rest, float width) const {
    std::size_t count = rest.size();
    if (layout.flow == Flow::Grid) count = std::min<std::size_t>(count, layout.columns);
    if (layout.flow == Flow::WrappingRow) {
        // Takes one item even if it is too wide, or the loop in `SolveLines` would never end.
        count = 1;
        while (count < rest.size() && Length(rest.first(count + 1), x) <= width) ++count;
    }
    const std::span<Item> line = rest.first(count);
    rest = rest.subspan(count);

    if (layout.flow == Flow::Grid) {
        // A width of 320 with 3 columns and a gap of 10 gives cells of 100, at 0, 110 and 220. A
        // short last line keeps the same cells.
        const float cell = (width - Gaps(layout.columns)) / layout.columns;
        for (std::size_t i = 0; i < count; ++i) AlignAcross(line[i], x, i * (cell + layout.gap), cell);
    } else {
        Share(line, x, width);
        Justify(line, x, width);
    }
    return line;
}

void FlowLayout::Share(std::span<Item> line, int axis, float room) const {
    const float spare = room - Length(line, axis);
    if (spare == 0) return;
    // Like water finding its level: the smallest grow first, and the largest shrink first.
    const auto sizeAt = [&](const Item& item, float level) {
        const float grow = item.layout->grow, size = item.size[axis];
        if (spare > 0) return std::max(size, std::min(level * grow, item.layout->maxSize[axis]));
        // Without `grow`, nothing shrinks in height, nor in width if that is fixed; other items
        // without it shrink as if it were 1.
        if (grow == 0 && (axis == y || item.HasFixedSize(x))) return size;
        return std::min(size, std::max(level * (grow > 0 ? grow : 1), item.layout->minSize[axis]));
    };
    constexpr float highestLevel = 1 << 16;
    float level = 0;
    // Halves the step to find the highest level whose total change does not exceed `spare`, to
    // within about 1/64. In a room of 300 without gaps, items of 50 and 100 with a `grow` of 1
    // both end at 150. If maximums stop the growth, room is left for `Justify`; if minimums stop
    // the shrinking, the level stays 0 and the line overflows.
    for (float step = highestLevel; step > 0.01f; step /= 2) {
        float change = 0;
        for (const Item& item : line) change += sizeAt(item, level + step) - item.size[axis];
        if (change <= spare) level += step;
    }
    // Rounding may leave a rest: 100 shared by three becomes 33 each, and `Justify` gets the last
    // unit.
    for (Item& item : line) item.Resize(axis, sizeAt(item, level));
}

void FlowLayout::Justify(std::span<Item> line, int axis, float room) const {
    const float spare = room - Length(line, axis);
    const bool spreads = layout.justify == Align::Stretch && line.size() > 1 && spare > 0;
    const float gap = layout.gap + (spreads ? spare / static_cast<float>(line.size() - 1) : 0);
    // When the line is too long, `spare` is negative, and `Centre` lets it stick out equally at
    // both ends.
    float at = spare * ShareBefore(layout.justify);
    for (Item& item : line) {
        item.corner[axis] = at;
        at += item.Outer(axis) + gap;
    }
}

void FlowLayout::AlignAcross(Item& item, int axis, float start, float room) const {
    Align align = item.layout->alignSelf.value_or(layout.align);
    const float inside = room - item.layout->margin.Size()[axis];
    if (!item.HasFixedSize(axis))
        item.Resize(axis, align == Align::Stretch ? inside : std::min(item.size[axis], inside));
    // An item that a fixed size or a maximum keeps from stretching is centred, but in a column it
    // stays at the start.
    if (align == Align::Stretch && layout.flow != Flow::Column) align = Align::Centre;
    item.corner[axis] = start + (room - item.Outer(axis)) * ShareBefore(align);
}

float FlowLayout::Length(std::span<const Item> line, int axis) const {
    float length = Gaps(line.size());
    for (const Item& item : line) length += item.Outer(axis);
    return length;
}

void FlowLayout::Pin(Item& item, Vec2 parentSize) {
    const Anchor& anchor = *item.layout->anchor;
    // By default an anchor of 1 hangs the item by its far edge: in a parent 400 wide, an outer
    // width of 120 starts at 280.
    const Vec2 margins = item.layout->margin.Size(), pivot = item.layout->pivot.value_or(anchor.min);
    for (const int axis : {x, y}) {
        const float start = anchor.min[axis] * parentSize[axis], span = anchor.max[axis] * parentSize[axis] - start;
        item.Measure(axis);
        // Different anchors span part of the parent: 0.25 to 0.75 of 400 starts at 100 and is 200
        // long. An item that cannot fill it is centred there.
        if (anchor.min[axis] != anchor.max[axis]) {
            if (!item.HasFixedSize(axis)) item.Resize(axis, span - margins[axis]);
            item.corner[axis] = start + (span - item.Outer(axis)) / 2;
            continue;
        }
        // With a pivot set, the item keeps its measured size even when that is larger than the
        // parent.
        if (!item.HasFixedSize(axis) && !item.layout->pivot)
            item.Resize(axis, std::min(item.size[axis], parentSize[axis] - margins[axis]));
        item.corner[axis] = start - pivot[axis] * item.Outer(axis);
    }
}

}  // namespace forecourt
