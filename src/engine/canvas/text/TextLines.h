#pragma once

#include <vector>

#include "engine/canvas/text/ShapedText.h"

namespace forecourt {

/// A shaped text broken into lines. Lengths are shares of the text's size.
class TextLines {
public:
    struct Line {
        /// The positions that it shows, without the line feed.
        int first = 0, end = 0;
        /// Without the spaces that hang over its end.
        float width = 0;
        float top = 0, height = 0, baseline = 0;
        bool hasEllipsis = false;
    };
    /// A glyph with its pen's distance from the left of its line.
    struct Placed {
        ShapedText::Glyph glyph;
        float x = 0;
    };

    /// There is always a line, if an empty one.
    TextLines(const ShapedText& text, const TextStyle& style, Vec2 room);

    /// The glyphs of a line from left to right.
    static std::vector<Placed> Place(const ShapedText& text, const Line& line);

    std::vector<Line> lines;
    Vec2 size;
    /// Whether it spills out of the room or was cut.
    bool overflows = false;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;

private:
    int FindLineEnd(const ShapedText& text, int first, int paragraphEnd, float width);
    void AddLine(const ShapedText& text, const TextStyle& style, int first, int end, float width);
    void Cut(const ShapedText& text, Line& line, float width);
};

}  // namespace forecourt
