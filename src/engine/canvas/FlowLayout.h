#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/Layout.h"

namespace forecourt {

class Element;

/// Works out where the children of one element go: widths first, and then the heights that those widths call for.
class FlowLayout {
public:
    explicit FlowLayout(const Element& parent);

    // Of the children together, without the parent's padding.
    float NaturalWidth() const;
    float HeightFor(float width);

    void Arrange(Vec2 size);

private:
    /// A child, and the room that it has inside its margins.
    struct Item {
        Element* element;
        const Layout* layout;
        Vec2 corner, size;

        float Outer(int axis) const { return size[axis] + layout->margin.Size()[axis]; }
        /// Gives it the size that it likes; for the height, its width must be settled.
        void Measure(int axis);
        void Resize(int axis, float wanted);
        bool HasFixedSize(int axis) const { return (axis == 0 ? layout->width : layout->height).has_value(); }
    };

    /// Places the flowing children in that room, and says how much of its height they need.
    float Solve(float width, std::optional<float> height);
    float SolveStack(float width, std::optional<float> height);
    float SolveColumn(float width, std::optional<float> height);
    float SolveLines(float width, std::optional<float> height);
    /// Takes the next line from `rest`, with its widths and its places from left to right settled.
    std::span<Item> TakeLine(std::span<Item>& rest, float width) const;

    /// Grows or shrinks a line to fill `room`.
    void Share(std::span<Item> line, int axis, float room) const;
    void Justify(std::span<Item> line, int axis, float room) const;
    void AlignAcross(Item& item, int axis, float start, float room) const;
    float Length(std::span<const Item> line, int axis) const;
    float Gaps(std::size_t count) const { return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0; }
    static void Pin(Item& item, Vec2 parentSize);

    const Layout& layout;
    std::vector<Item> flowing, anchored;
};

}  // namespace forecourt
