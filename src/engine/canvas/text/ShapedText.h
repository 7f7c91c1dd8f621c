#pragma once

#include <span>
#include <vector>

#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Markup.h"
#include "engine/math/Math.h"

namespace forecourt {

/// A text as glyphs in reading order, not yet broken into lines. Lengths are shares of the text's size, so one
/// shaping serves every size and width. Positions are indexes of `styled.text`.
class ShapedText {
public:
    struct Glyph {
        Face face = Face::Regular;
        /// Odd where the text runs from right to left; higher levels are nested in lower ones.
        std::uint8_t level = 0;
        std::uint16_t index = 0;
        /// The position of the first of the characters that it shows.
        int cluster = 0;
        float advance = 0;
        Vec2 offset;
    };

    ShapedText(std::string_view source, const TextStyle& style);

    int Length() const { return static_cast<int>(styled.text.size()); }
    float Width(int first, int end) const { return widthBefore[end] - widthBefore[first]; }
    std::span<const Glyph> Glyphs(int first, int end) const;
    /// Whether the text can be cut here without tearing a character apart.
    bool IsBoundary(int position) const;
    /// Whether a line may begin here.
    bool MayBreakAt(int position) const;

    StyledText styled;
    Glyph ellipsis;
    bool isRightToLeft = false;
    bool hasEveryGlyph = true;

private:
    void ShapeText(const TextStyle& style);
    void ShapeIcon();
    void ShapeRun(int first, int end, Face face, std::uint8_t level, float letterSpacing);

    std::vector<Glyph> glyphs;
    std::vector<float> widthBefore;
    /// Most texts never wrap, so these are found on demand.
    mutable std::vector<bool> breaks;
};

}  // namespace forecourt
