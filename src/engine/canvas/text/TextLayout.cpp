/*
 * Turns a text, a style and a box into measurements, caret places and painted glyphs. Work is done
 * on first demand and kept in a cache with two depths: the shaping, which depends on text and
 * style, and the fit, which also depends on the box. Setters drop just the depth that they spoil,
 * and the const queries fill it again. A fit holds lengths as shares of the text's size, so they
 * are multiplied by the fitted size on the way out. Painting then snaps glyphs to whole pixels
 * where the overlay allows it and stretches them elsewhere.
 */
#include "engine/canvas/text/TextLayout.h"

#include <utility>

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLines.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/render/Overlay.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

using Line = TextLines::Line;
using Placed = TextLines::Placed;

constexpr float leastPixelSize = 1.5f;
/// Below this size a pixel is a visible share of the gap between two letters.
constexpr float finePixelSize = 40;

/// Sizes are rounded by too little to see, so that text that swells or shrinks needs few sets of glyphs.
float SizeOnPixelGrid(float pixelSize) {
    // Steps are half a pixel below 40, one below 80 and two from there on: 23.3 becomes 23.5, 61.4
    // becomes 61 and 95 becomes 96.
    const float step = pixelSize < finePixelSize ? 0.5f : pixelSize < 2 * finePixelSize ? 1 : 2;
    return std::round(pixelSize / step) * step;
}

/// Glyphs that are stretched anyway come in two sizes to each doubling.
float SizeToStretch(float pixelSize) {
    // The exponent is rounded up to the next half, so a glyph is mostly shrunk, which blurs less
    // than enlarging: 50 gives 2^6 = 64, and 40 gives 2^5.5, about 45.
    return std::min(std::round(std::exp2(std::ceil(std::log2(pixelSize) * 2) / 2)), GlyphAtlas::maxPixelSize);
}

// `pen` and `size` are in the overlay's units, while atlas entries are measured in pixels;
// `stretch` converts from the second to the first.
void PaintGlyph(Overlay& overlay, const ShapedText::Glyph& glyph, Vec2 pen, float size, Color color) {
    const float pixelScale = overlay.PixelScale(), pixelSize = size * pixelScale;
    // Written as a negation so that a NaN size is turned away as well.
    if (!(pixelSize >= leastPixelSize)) return;
    // An emoji takes only the alpha of the text's colour.
    if (glyph.face == Face::Emoji) color = Color{}.WithAlpha(color.a);

    float drawnSize = 0, stretch = 0;
    int phase = 0;
    if (overlay.IsOnPixelGrid() && pixelSize <= GlyphAtlas::maxPixelSize) {
        const bool isFine = pixelSize < finePixelSize && glyph.face < Face::Emoji;
        const Vec2 origin = overlay.GetState().transform.origin, exact = pen * pixelScale + origin;
        // Half a phase is added so that cutting off the fraction picks the nearest phase. With
        // four phases, 10.30 becomes 10.425 and gets phase 1, while 10.90 becomes 11.025 and gets
        // phase 0 of the next pixel.
        const float x = isFine ? exact.x + 0.5f / GlyphAtlas::phases : std::round(exact.x);
        // For a tiny negative x the fraction can round to 1, which would give a phase one past the
        // last.
        phase = std::min(static_cast<int>(glm::fract(x) * GlyphAtlas::phases), GlyphAtlas::phases - 1);
        // The origin is added before rounding and taken off after, since it is the final place on
        // screen that must be whole.
        pen = (Vec2(std::floor(x), std::round(exact.y)) - origin) / pixelScale;
        drawnSize = SizeOnPixelGrid(pixelSize);
        stretch = 1 / pixelScale;
    } else {
        drawnSize = SizeToStretch(pixelSize);
        stretch = size / drawnSize;
    }
    const GlyphAtlas::Entry& entry = PerRun<GlyphAtlas>().Get(glyph.face, glyph.index, drawnSize, phase);
    if (entry.page)
        overlay.Sprite({pen + entry.bounds.min * stretch, pen + entry.bounds.max * stretch}, entry.page, entry.uv,
                       color);
}

/// How much of the spare room lies before the text.
float ShareBefore(TextAlign align, bool isRightToLeft) {
    if (align == TextAlign::Centre) return 0.5f;
    // The comparison turns into 1 or 0: `Start` gives 0 in a text from left to right and 1 in one
    // from right to left.
    return align == TextAlign::Right || align == (isRightToLeft ? TextAlign::Start : TextAlign::End);
}

float ShareBefore(VerticalAlign align) {
    return align == VerticalAlign::Middle ? 0.5f : align == VerticalAlign::Bottom;
}

/// Where the caret before `position` stands in its line. Inside a ligature it divides the glyph evenly.
float CaretInLine(const Line& line, const std::vector<Placed>& glyphs, int position) {
    // The glyph's characters run from `first`, the last cluster at or before the position, to
    // `end`, the next cluster or the line's end. An ellipsis has the line's end as its cluster, so
    // it never holds the caret.
    int first = -1, end = line.end;
    for (const Placed& placed : glyphs) {
        const int cluster = placed.glyph.cluster;
        if (cluster <= position && cluster < line.end)
            first = std::max(first, cluster);
        else
            end = std::min(end, cluster);
    }
    if (first < 0) return 0;

    // Several glyphs may share a cluster, such as a letter and its marks, so their joint extent is
    // divided.
    float left = TextLayout::unbounded, right = -left;
    bool isReversed = false;
    for (const auto& [glyph, x] : glyphs) {
        if (glyph.cluster != first) continue;
        left = std::min(left, x);
        right = std::max(right, x + glyph.advance);
        isReversed = glyph.level % 2 == 1;
    }
    // A ligature of positions 4 to 7 puts the caret before 5 a third of the way along, counted
    // from the right if it is reversed.
    const float share = InverseLerp(first, end, position);
    return Lerp(left, right, isReversed ? 1 - share : share);
}

/// The text as it stands in its box.
struct Fitted {
    Fitted(const ShapedText& shaped, const TextStyle& style, Vec2 box)
        : size(style.size), text(shaped, style, box / size) {
        // Each step takes off at least a whole unit or lands on `least`, so the loop ends. From 28
        // with a least size of 20 it tries 26, 24, 23, 22, 21 and 20. A split word counts as not
        // fitting, even if the lines do.
        for (const float least = style.minSize; least > 0 && size > least && (text.overflows || text.splitsWord);) {
            constexpr float shrinkStep = 0.96f;
            size = std::max(least, std::floor(size * shrinkStep));
            text = TextLines(shaped, style, box / size);
        }
        // The boolean mix selects instead of blending, so infinity never enters the sums. An
        // unbounded side becomes the text's own size and leaves nothing to spare.
        const Vec2 room = glm::mix(box, text.size * size, glm::isinf(box));
        for (const Line& line : text.lines) {
            // Sideways each line has its own spare room, but downwards all share that of the whole
            // text, so they move as one block. It is negative where the text spills over, and
            // centred text then spills on both sides.
            const Vec2 spare = room - Vec2(line.width, text.size.y) * size;
            const Vec2 share(ShareBefore(style.align, shaped.isRightToLeft), ShareBefore(style.verticalAlign));
            rows.push_back({Rect::At(spare * share + Vec2(0, line.top * size), Vec2(line.width, line.height) * size),
                            TextLines::Place(shaped, line)});
        }
    }

    struct Row {
        Rect rect;
        std::vector<Placed> glyphs;
    };

    // Must stay declared before `text`, whose initializer divides the box by it.
    float size;
    TextLines text;
    /// One for each line.
    std::vector<Row> rows;
};

}  // namespace

struct TextLayout::Cache {
    ShapedText shaped;
    std::optional<Fitted> fitted;
    /// A layout pass asks for the free size and then for the size at some width.
    std::optional<Vec2> freeSize;
    // Holds one width at a time; asking for another replaces it.
    std::optional<std::pair<float, Vec2>> sizeAtWidth;

    static Cache& Of(const TextLayout& layout) {
        if (!layout.cache) layout.cache = std::make_unique<Cache>(ShapedText(layout.text, layout.style));
        return *layout.cache;
    }
    static const Fitted& Fit(const TextLayout& layout) {
        Cache& cache = Of(layout);
        return cache.fitted ? *cache.fitted : cache.fitted.emplace(cache.shaped, layout.style, layout.box);
    }
};

TextLayout::TextLayout() = default;
TextLayout::TextLayout(std::string_view text, const TextStyle& style) : text(text), style(style) {}
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
// The moves and the destructor are defaulted here because `unique_ptr` needs `Cache` to be
// complete.
TextLayout::~TextLayout() = default;

void TextLayout::SetText(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    cache.reset();
}

void TextLayout::SetStyle(const TextStyle& newStyle) {
    // The colour is only read when painting.
    style.color = newStyle.color;
    // The old style already has the new colour by now, so a change of colour alone compares equal
    // and keeps the shaping.
    if (std::exchange(style, newStyle) != newStyle) cache.reset();
}

void TextLayout::SetBox(Vec2 size) {
    // Shaping and measurements survive, as neither looks at the box. Infinity equals itself, so
    // setting an unbounded box again costs nothing.
    if (std::exchange(box, size) != size && cache) cache->fitted.reset();
}

Vec2 TextLayout::Measure(float width) const {
    if (style.isIcon) return Vec2(style.size);
    Cache& known = Cache::Of(*this);
    const auto measure = [&](float room) {
        return TextLines(known.shaped, style, {room / style.size, unbounded}).size * style.size;
    };
    if (!known.freeSize) known.freeSize = measure(unbounded);
    // Lines that fit unwrapped come out the same at this width, so a second layout is spared. The
    // default width always ends here.
    if (known.freeSize->x <= width) return *known.freeSize;
    if (!known.sizeAtWidth || known.sizeAtWidth->first != width) known.sizeAtWidth = {width, measure(width)};
    return known.sizeAtWidth->second;
}

Vec2 TextLayout::Size() const { return Cache::Fit(*this).text.size * FittedSize(); }

float TextLayout::FittedSize() const { return Cache::Fit(*this).size; }

int TextLayout::LineCount() const { return static_cast<int>(Cache::Fit(*this).rows.size()); }

bool TextLayout::Overflows() const { return Cache::Fit(*this).text.overflows; }

bool TextLayout::IsRightToLeft() const { return Cache::Of(*this).shaped.isRightToLeft; }

bool TextLayout::HasEveryGlyph() const { return Cache::Of(*this).shaped.hasEveryGlyph; }

void TextLayout::Paint(Overlay& overlay, Vec2 corner) const {
    if (text.empty() || style.color.a <= 0) return;
    const Fitted& fitted = Cache::Fit(*this);
    // `cache` may be read directly only because `Fit` has just filled it.
    const std::vector<StyledText::Unit>& units = cache->shaped.styled.units;
    for (std::size_t i = 0; i < fitted.rows.size(); ++i) {
        const auto& [rect, glyphs] = fitted.rows[i];
        // The margin of half the size keeps lines whose glyphs reach out of their rect.
        if (!overlay.Shows(Rect::At(corner + rect.min, rect.Size()).Grown(fitted.size / 2))) continue;
        const Line& line = fitted.text.lines[i];
        for (const auto& [glyph, x] : glyphs) {
            // The ellipsis has no unit of its own: its cluster is the line's end, which may even
            // lie past the last unit.
            const Emphasis& emphasis = glyph.cluster < line.end ? units[glyph.cluster].emphasis : Emphasis{};
            const Vec2 pen = corner + rect.min + (Vec2(x, line.baseline - line.top) + glyph.offset) * fitted.size;
            // A tag's colour replaces the style's but still fades with its alpha.
            const Color color = emphasis.color ? *emphasis.color * Color{}.WithAlpha(style.color.a) : style.color;
            PaintGlyph(overlay, glyph, pen, fitted.size * emphasis.scale, color);
        }
    }
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    const Fitted& fitted = Cache::Fit(*this);
    const std::vector<StyledText::Unit>& units = cache->shaped.styled.units;
    // An offset inside a tag finds the next character that is shown, and one at the end gives the
    // position after the last.
    const auto position =
        static_cast<int>(std::ranges::lower_bound(units, offset, {}, &StyledText::Unit::source) - units.begin());
    const std::vector<Line>& lines = fitted.text.lines;
    // The last line that begins at or before the position. With lines from 0, 6 and 12, position 6
    // is in the second, so a caret at a break stands on the later line. The first line begins at
    // 0, so the index is never negative.
    const auto index = std::ranges::upper_bound(lines, position, {}, &Line::first) - lines.begin() - 1;

    const auto& [rect, glyphs] = fitted.rows[index];
    const float x = rect.min.x + CaretInLine(lines[index], glyphs, position) * fitted.size;
    return {{x, rect.min.y}, {x, rect.max.y}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](std::size_t offset) {
        const Rect caret = CaretAt(offset);
        const Vec2 away = glm::abs(point - glm::clamp(point, caret.min, caret.max));
        // Pairs compare by height first, so a distant caret on the point's own line beats a close
        // one on the next.
        return std::pair(away.y, away.x);
    };
    // The loop stops short of the end, so the caret there is the starting candidate. On a tie the
    // lower offset wins.
    std::pair nearest(distance(text.size()), text.size());
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::Next(text, offset))
        nearest = std::min(nearest, {distance(offset), offset});
    return nearest.second;
}

}  // namespace forecourt
