/*
 * Breaks a shaped text into lines that fit a room and sets the glyphs of a line in visual order.
 * The constructor goes paragraph by paragraph, finds each line's end, stacks the line under the
 * one before and stops early when a line must be cut. Only then are the total size and the
 * overflow known. Placing is separate and works from a finished line, so measuring never pays for
 * it.
 */
#include "engine/canvas/text/TextLines.h"

#include <unicode/ubidi.h>

namespace forecourt {
namespace {

/// A box made from a measurement must hold the text, whatever was rounded on the way.
constexpr float slack = 1e-3f;
/// Capitals and figures stand in the middle of their line.
constexpr float capitalHeight = 0.727f;

// The ideographic space counts too. A stretch of nothing but spaces comes back empty, with `first`
// as its end.
int WithoutTrailingSpaces(const ShapedText& text, int first, int end) {
    while (end > first && (text.styled.text[end - 1] == ' ' || text.styled.text[end - 1] == u'\u3000')) --end;
    return end;
}

float InkWidth(const ShapedText& text, int first, int end) {
    return text.Width(first, WithoutTrailingSpaces(text, first, end));
}

int ParagraphEnd(const ShapedText& text, int from) {
    // Without another line feed `find` gives the largest value there is, and the minimum turns
    // that into the text's length.
    return static_cast<int>(std::min<std::size_t>(text.styled.text.find('\n', from), text.Length()));
}

/// The end of the longest run of whole characters that fits.
int LastFitting(const ShapedText& text, int first, int end, float width) {
    // Stays at `first` if not even one character fits, which callers must handle.
    int fitting = first;
    for (int at = first + 1; at <= end && InkWidth(text, first, at) <= width + slack; ++at)
        if (text.IsBoundary(at)) fitting = at;
    return fitting;
}

}  // namespace

TextLines::TextLines(const ShapedText& text, const TextStyle& style, Vec2 room) {
    // `<=` gives an empty text its one line, and "a\n" a second, empty one, so that a caret can
    // stand there.
    for (int first = 0; first <= text.Length();) {
        const int paragraphEnd = ParagraphEnd(text, first);
        const int end = style.wraps && !style.isIcon ? FindLineEnd(text, first, paragraphEnd, room.x) : paragraphEnd;
        // Spaces at a break never count; others do while there is room, so that a caret can follow them.
        const float ink = InkWidth(text, first, end);
        // With ink of 4 and 4.5 with spaces, a room of 10 gives a width of 4.5 and a room of 4.2
        // gives 4.2.
        AddLine(text, style, first, end,
                end == paragraphEnd ? std::max(ink, std::min(room.x, text.Width(first, end))) : ink);

        // The surplus line is added first and then taken back, so the line before is cut only if
        // something does follow it. Both tests need at least two lines, so one is left to cut.
        const bool isTooMany = style.maxLines > 0 && std::ssize(lines) > style.maxLines;
        const bool isTooLow =
            style.hasEllipsis && lines.size() > 1 && lines.back().top + lines.back().height > room.y + slack;
        if (isTooMany || isTooLow) {
            lines.pop_back();
            Cut(text, lines.back(), room.x);
            break;
        }
        if (style.hasEllipsis && !style.isIcon && ink > room.x + slack) Cut(text, lines.back(), room.x);
        // Steps over the line feed after a paragraph; a wrapped line is followed directly by the
        // next.
        first = end == paragraphEnd ? end + 1 : end;
    }
    for (const Line& line : lines) size = {std::max(size.x, line.width), line.top + line.height};
    // `|=` keeps what `Cut` has set, since a cut text may well fit.
    overflows |= size.x > room.x + slack || size.y > room.y + slack;
}

int TextLines::FindLineEnd(const ShapedText& text, int first, int paragraphEnd, float width) {
    // The lower bound of 0 makes an empty paragraph fit even a negative width; otherwise the
    // search below would run past its end.
    if (InkWidth(text, first, paragraphEnd) <= std::max(width, 0.f) + slack) return paragraphEnd;
    int end = LastFitting(text, first, paragraphEnd, width);
    // If "go ho" of "go home" fits, this walks back from 5 to 3, and the next line begins with
    // "home".
    for (int at = end; at > first; --at)
        if (text.MayBreakAt(at)) return at;

    // Takes at least one whole character, however narrow the room, or the constructor's loop would
    // never move on.
    splitsWord = true;
    while (end == first || !text.IsBoundary(end)) ++end;
    return end;
}

void TextLines::AddLine(const ShapedText& text, const TextStyle& style, int first, int end, float width) {
    // Starts from 0 so that a line of only small text gets lower; an empty line has the normal
    // height.
    float scale = first == end ? 1 : 0;
    for (int i = first; i < end; ++i) scale = std::max(scale, text.styled.units[i].emphasis.scale);
    const float top = lines.empty() ? 0 : lines.back().top + lines.back().height;
    const float height = style.isIcon ? 1 : style.lineHeight * scale;
    // At a line height of 1.25 and scale 1 the baseline lies 0.9885 down, which leaves about 0.26
    // both above and below the capitals.
    const float baseline = style.isIcon ? 1 : top + (height + capitalHeight * scale) / 2;
    lines.push_back({first, end, width, top, height, baseline});
}

void TextLines::Cut(const ShapedText& text, Line& line, float width) {
    // Measures up to the paragraph's end, not the line's, so part of a word that had wrapped can
    // fill the room before the ellipsis.
    const int fitting = LastFitting(text, line.first, ParagraphEnd(text, line.first), width - text.ellipsis.advance);
    line.end = WithoutTrailingSpaces(text, line.first, fitting);
    line.width = text.Width(line.first, line.end) + text.ellipsis.advance;
    line.hasEllipsis = overflows = true;
}

std::vector<TextLines::Placed> TextLines::Place(const ShapedText& text, const Line& line) {
    const std::span<const ShapedText::Glyph> shown = text.Glyphs(line.first, line.end);
    std::vector<ShapedText::Glyph> glyphs(shown.begin(), shown.end());
    if (line.hasEllipsis) glyphs.emplace_back(text.ellipsis).cluster = line.end;

    // Trailing spaces go to the end of the line, whichever way the last word runs.
    const int inkEnd = WithoutTrailingSpaces(text, line.first, line.end);
    std::vector<UBiDiLevel> levels;
    float total = 0;
    for (ShapedText::Glyph& glyph : glyphs) {
        // Spaces at the end and the ellipsis take the paragraph's own level, 1 or 0.
        if (glyph.cluster >= inkEnd) glyph.level = text.isRightToLeft;
        levels.push_back(glyph.level);
        total += glyph.advance;
    }
    std::vector<std::int32_t> order(glyphs.size());
    // Gives the logical index for each visual place: levels 0 0 1 1 0 yield 0 1 3 2 4.
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());

    std::vector<Placed> placed;
    // From right to left the spaces at the end come first here, so a negative start hangs them out
    // on the left and keeps the ink inside.
    float x = text.isRightToLeft ? line.width - total : 0;
    for (const std::int32_t index : order) {
        placed.push_back({glyphs[index], x});
        x += glyphs[index].advance;
    }
    return placed;
}

}  // namespace forecourt
