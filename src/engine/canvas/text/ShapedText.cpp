/*
 * Shapes a text once, in parts of its font size, and answers questions about it by position in the
 * UTF-16 text. The constructor reads the source, and ShapeText finds a writing direction and a
 * face for each unit, then cuts the text into runs alike in both and in scale. ShapeRun has
 * HarfBuzz shape each run and appends its glyphs. Runs are taken in text order and reversed ones
 * are turned round, so the glyphs stay sorted by cluster, which the lookups in Glyphs, IsBoundary
 * and MayBreakAt depend on.
 */
#include "engine/canvas/text/ShapedText.h"

#include <numeric>

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr char32_t asPicture = 0xFE0F;
/// With this share of its letters, a right-to-left script leads a text even when a Latin name comes first.
constexpr float leadingShare = 0.4f;

// Kept between runs so that its memory is used again.
struct ShapingBuffer {
    std::shared_ptr<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
};

struct LineBreaker {
    // Must stand before the iterator, whose initializer writes to it.
    UErrorCode status = U_ZERO_ERROR;
    // The strict rules keep small kana from beginning a line.
    std::unique_ptr<icu::BreakIterator> iterator{icu::BreakIterator::createLineInstance("@lb=strict", status)};
};

char32_t CodePointAt(std::u16string_view text, std::size_t position) {
    // Lets a caller peek past the end, as ChooseFaces does after the last character.
    if (position >= text.size()) return 0;
    UChar32 codePoint = 0;
    // Reads the whole character from either half of a surrogate pair.
    U16_GET(text.data(), 0, position, text.size(), codePoint);
    return codePoint;
}

struct Directions {
    bool isRightToLeft = false;
    std::vector<std::uint8_t> levels;
};

Directions FindDirections(std::u16string_view text) {
    int rightToLeft = 0, letters = 0;
    bool beginsRightToLeft = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const UCharDirection direction = u_charDirection(CodePointAt(text, i));
        const bool isReversed = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
        // Overwritten until the first letter has been counted, so leading digits and punctuation
        // do not decide.
        if (letters == 0) beginsRightToLeft = isReversed;
        rightToLeft += isReversed;
        letters += isReversed || direction == U_LEFT_TO_RIGHT;
    }
    Directions found{.levels = std::vector<std::uint8_t>(text.size())};
    // Without right-to-left letters every level stays 0 and the bidirectional algorithm is
    // skipped.
    if (rightToLeft == 0) return found;

    // With 4 Hebrew letters after 5 Latin ones, 4 is at least 0.4 * 9 = 3.6, so the text runs
    // right to left; with 3 after 6 it does not.
    found.isRightToLeft = beginsRightToLeft || rightToLeft >= leadingShare * letters;
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), text.data(), static_cast<int>(text.size()), found.isRightToLeft, nullptr, &status);
    // The levels belong to the bidi object and are copied before it closes. On failure the zeros
    // remain.
    if (const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status))
        found.levels.assign(levels, levels + text.size());
    return found;
}

/// Accents, joiners and skin tones must be shaped with what they belong to.
bool Clings(char32_t codePoint) {
    return (U_GET_GC_MASK(codePoint) & U_GC_M_MASK) || u_hasBinaryProperty(codePoint, UCHAR_EMOJI_MODIFIER) ||
           u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Gives one face for each UTF-16 unit. The length of the list is also the position reached, so
// each round must lengthen it.
std::vector<Face> ChooseFaces(const StyledText& styled, FontWeight weight) {
    Fonts& fonts = PerRun<Fonts>();
    std::vector<Face> faces;
    while (faces.size() < styled.text.size()) {
        const char32_t codePoint = CodePointAt(styled.text, faces.size());
        const std::size_t next = faces.size() + U16_LENGTH(codePoint);
        const Emphasis& emphasis = styled.units[faces.size()].emphasis;
        // Either the character is a picture by default, or the selector after it asks for one.
        const bool isPicture =
            u_hasBinaryProperty(codePoint, UCHAR_EMOJI_PRESENTATION) || CodePointAt(styled.text, next) == asPicture;

        Face face = Face::Emoji;
        // A mark given another face would begin a new run and be shaped apart from its base. A
        // mark at the very start has no base and gets a face of its own.
        if (!faces.empty() && Clings(codePoint))
            face = faces.back();
        else if (!isPicture || !fonts.Has(Face::Emoji, codePoint))
            face = fonts.FaceFor(codePoint, emphasis.isBold ? FontWeight::Bold : weight, emphasis.isItalic);
        // Fills both halves of a surrogate pair, so no run can begin between them.
        faces.resize(next, face);
    }
    return faces;
}

std::vector<hb_feature_t> FeaturesFor(std::u16string_view text, int first, int end) {
    // Contextual forms would turn a typed "->" into an arrow.
    std::vector<hb_feature_t> features{{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    // Figures of one width keep clocks and counters still. Asked of the whole text, it widens the punctuation too.
    for (int i = first; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        const auto position = static_cast<unsigned>(i);
        // Neighbouring digits widen the last range: "12:45" gives 0 to 2 and 3 to 5. The first
        // feature ends at the global end, which is no position, so it is never widened.
        if (features.back().end == position)
            ++features.back().end;
        else
            features.push_back({HB_TAG('t', 'n', 'u', 'm'), 1, position, position + 1});
    }
    return features;
}

}  // namespace

ShapedText::ShapedText(std::string_view source, const TextStyle& style)
    : styled(style.isMarkup && !style.isIcon ? ReadMarkup(source, style.size) : ReadPlain(source)) {
    if (style.isIcon)
        ShapeIcon();
    else
        ShapeText(style);

    // Each advance is put one past its cluster and then summed. With advances 5 and 7 at clusters
    // 0 and 2 of three units, 0, 5, 0, 7 becomes 0, 5, 5, 12, the width before each position.
    widthBefore.resize(Length() + 1);
    for (const Glyph& glyph : glyphs) widthBefore[glyph.cluster + 1] += glyph.advance;
    std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
}

void ShapedText::ShapeText(const TextStyle& style) {
    const Directions directions = FindDirections(styled.text);
    const std::vector<Face> faces = ChooseFaces(styled, style.weight);
    // Colour is left out because it does not affect shaping, so letters still join across a change
    // of it. Line breaks form runs of their own, which get no glyphs.
    const auto lookOf = [&](int i) {
        return std::tuple(faces[i], directions.levels[i], styled.units[i].emphasis.scale, styled.text[i] == '\n');
    };
    for (int first = 0, end = 0; first < Length(); first = end) {
        while (end < Length() && lookOf(end) == lookOf(first)) ++end;
        if (styled.text[first] != '\n')
            ShapeRun(first, end, faces[first], directions.levels[first], style.letterSpacing);
    }
    isRightToLeft = directions.isRightToLeft;

    // The ellipsis is prepared apart from the glyphs, in the text's own weight and without the
    // scale of any tag.
    Fonts& fonts = PerRun<Fonts>();
    const Face face = fonts.FaceFor(U'…', style.weight, false);
    hb_codepoint_t index = 0;
    hb_font_get_nominal_glyph(fonts.ShaperOf(face), U'…', &index);
    const float advance = hb_font_get_glyph_h_advance(fonts.ShaperOf(face), index);
    ellipsis = {face, isRightToLeft, static_cast<std::uint16_t>(index), 0, advance / Fonts::unitsPerEm};
}

void ShapedText::ShapeIcon() {
    if (Length() == 0) return;
    ShapeRun(0, Length(), Face::Icons, 0, 0);
    // The font makes one glyph of a name that it knows.
    if (glyphs.size() == 1 && hasEveryGlyph) return;
    glyphs.clear();
    // The text is replaced along with the glyphs, since their clusters and Length() must refer to
    // the same string.
    styled = ReadPlain("help_outline");
    ShapeRun(0, Length(), Face::Icons, 0, 0);
    // Set last, because the substitute may well be shaped without a gap and the icon asked for is
    // still missing.
    hasEveryGlyph = false;
}

void ShapedText::ShapeRun(int first, int end, Face face, std::uint8_t level, float letterSpacing) {
    // Odd levels run right to left.
    const bool isReversed = level % 2 == 1;
    hb_buffer_t* buffer = PerRun<ShapingBuffer>().buffer.get();
    hb_buffer_clear_contents(buffer);
    // With the whole text as context, letters join across a change of weight or size.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(styled.text.data()), Length(), first,
                        end - first);
    hb_buffer_set_direction(buffer, isReversed ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Set outright, or the guess below would take the language from the machine's locale and
    // shaping could differ between machines.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // A name of digits alone would give no script to guess. The guess fills in only what is still
    // unset.
    if (face == Face::Icons) hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_guess_segment_properties(buffer);
    const std::vector<hb_feature_t> features = FeaturesFor(styled.text, first, end);
    hb_shape(PerRun<Fonts>().ShaperOf(face), buffer, features.data(), features.size());
    // HarfBuzz returns such a run in visual order, with clusters 2, 1, 0; turned round they ascend
    // like the rest.
    if (isReversed) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // The first unit speaks for the run, as ShapeText cuts wherever the scale changes. An advance
    // of 2048 at scale 2 comes to 1, the full font size.
    const float scale = styled.units[first].emphasis.scale, unit = scale / Fonts::unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& position = positions[i];
        // Accents without an advance get no spacing, or they would push the next letter away; nor
        // do right-to-left runs, where it would pull joined letters apart.
        const float spacing = position.x_advance != 0 && !isReversed ? letterSpacing * scale : 0;
        glyphs.push_back({face, level, static_cast<std::uint16_t>(infos[i].codepoint),
                          static_cast<int>(infos[i].cluster), position.x_advance * unit + spacing,
                          Vec2(position.x_offset, -position.y_offset) * unit});
        // Glyph 0 is the font's sign for a character it lacks.
        hasEveryGlyph &= infos[i].codepoint != 0;
    }
}

// Takes the glyphs whose cluster lies from first up to, but not including, end. A ligature counts
// wholly at its first unit.
std::span<const ShapedText::Glyph> ShapedText::Glyphs(int first, int end) const {
    return {std::ranges::lower_bound(glyphs, first, {}, &Glyph::cluster),
            std::ranges::lower_bound(glyphs, end, {}, &Glyph::cluster)};
}

// False inside a cluster: if "fi" at 4 became one glyph, position 5 has none of its own. Line
// breaks have no glyph and are let through by name.
bool ShapedText::IsBoundary(int position) const {
    return position == Length() || styled.text[position] == '\n' || !Glyphs(position, position + 1).empty();
}

bool ShapedText::MayBreakAt(int position) const {
    // Worked out on the first question only. The list has one more element than the text, so once
    // filled it is never empty.
    if (breaks.empty()) {
        breaks.resize(Length() + 1);
        // Refers to the text without copying it. The iterator is shared between texts, so it is
        // given this one anew and used up before the view goes.
        const icu::UnicodeString view(false, styled.text.data(), Length());
        icu::BreakIterator& iterator = *PerRun<LineBreaker>().iterator;
        iterator.setText(view);
        for (int at = iterator.first(); at != icu::BreakIterator::DONE; at = iterator.next()) breaks[at] = true;
    }
    // The line rules know nothing of the font, so a break they allow inside a ligature is refused
    // here.
    return breaks[position] && IsBoundary(position);
}

}  // namespace forecourt
