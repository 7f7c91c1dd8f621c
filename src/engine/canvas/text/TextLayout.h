#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/text/TextStyle.h"
#include "engine/math/Rect.h"

namespace forecourt {

class Overlay;

/// A text set in a box. Keep one for each label: setting what it already has is free, and nothing is worked out
/// until it is asked for. Positions count from the box's top left corner.
class TextLayout {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    TextLayout();
    TextLayout(std::string_view text, const TextStyle& style);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// Any bytes will do: what is not UTF-8 shows as a replacement character.
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);
    /// The room to wrap, shrink and align in. A side that is `unbounded`, as both are at first, hugs the text.
    void SetBox(Vec2 size);
    const std::string& Text() const { return text; }
    const TextStyle& Style() const { return style; }

    /// The room that the text would like at its full size, when lines may be `width` long. The box plays no part.
    Vec2 Measure(float width = unbounded) const;

    /// The room that it takes in its box.
    Vec2 Size() const;
    /// The size that it has shrunk to.
    float FittedSize() const;
    int LineCount() const;
    /// Whether it spills out of the box or was cut.
    bool Overflows() const;
    bool IsRightToLeft() const;
    /// Whether the fonts have every character, or the icon.
    bool HasEveryGlyph() const;

    /// Adds the text with its box's corner at `corner`, as finely as the overlay's transform calls for.
    void Paint(Overlay& overlay, Vec2 corner) const;

    /// The caret before the character at byte `offset`: no width, and the height of its line.
    Rect CaretAt(std::size_t offset) const;
    /// The byte offset whose caret is nearest to `point`.
    std::size_t OffsetAt(Vec2 point) const;

private:
    struct Cache;

    std::string text;
    TextStyle style;
    Vec2 box{unbounded};
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace forecourt
