/*
 * Turns UTF-8 source into UTF-16 text in which every unit remembers its source byte and its
 * emphasis. ReadMarkup walks the source once: at a "<" it offers what stands before the next ">"
 * to OpenTags, which changes its state if that is a tag. Anything else goes through TakeCodePoint
 * with the emphasis of that moment. ReadPlain uses the same step without looking for tags, so both
 * treat control characters and surrogate pairs alike.
 */
#include "engine/canvas/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <unicode/utf16.h>

#include "engine/canvas/text/Utf8.h"

namespace forecourt {
namespace {

// Counts both brackets. It also bounds the search for ">", so a text full of "<" is not scanned to
// its end each time.
constexpr std::size_t longestTag = 32;
constexpr float leastScale = 0.1f, greatestScale = 10;

// The hues are the interface's own, which read on dark and light panels alike.
constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000},   {"blue", 0x4F9BE8},   {"brown", 0xA9744F}, {"cyan", 0x59C8D0},
    {"gray", 0x9FB0C3},    {"green", 0x6FD08C},  {"grey", 0x9FB0C3},  {"lime", 0xA5DC4E},
    {"magenta", 0xE06CC8}, {"orange", 0xF0943C}, {"red", 0xF0735C},   {"purple", 0xA783E6},
    {"silver", 0xC0C0C0},  {"teal", 0x1F7F86},   {"white", 0xFFFFFF}, {"yellow", 0xF4BB3C}};

// Bytes of other UTF-8 characters pass unchanged, whatever the locale.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits are read singly, more in pairs: "f80" gives three channels, 15/15, 8/15
    // and 0. Five digits fail the division by two, and an empty text has too few channels.
    const std::size_t width = digits.size() <= 4 ? 1 : 2, count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return {};
    // Alpha stays 1 when only three channels are given.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Stopping early means that a character was no hex digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// At size 20, "150%", "30" and "+10" all give 1.5: the first as a share, the second as 30/20, the
// third as 10/20 on top of 1.
std::optional<float> ParseScale(std::string_view text, float size) {
    const bool isPercent = text.ends_with('%'), isStep = text.starts_with('+') || text.starts_with('-');
    if (isPercent) text.remove_suffix(1);
    // from_chars reads a minus but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const float scale = value / (isPercent ? 100 : size) + (isStep ? 1 : 0);
    // The whole text must be a number. The finite check also turns down what a size of zero would
    // produce.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(scale)) return {};
    return std::clamp(scale, leastScale, greatestScale);
}

/// The tags that are open. Each kind closes by itself, so they need not nest neatly.
class OpenTags {
public:
    explicit OpenTags(float size) : size(size) {}

    /// Takes what stood between the angle brackets, and says whether it was a tag.
    bool Take(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Count(bolds, tag);
        if (tag == "i" || tag == "/i") return Count(italics, tag);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(scales, ParseScale(ValueOf(tag), size));
        return false;
    }

    // The innermost size or colour holds alone. Scales do not multiply, so 200% inside 50% is 200%
    // of the text's own size.
    Emphasis Current() const {
        return {bolds > 0, italics > 0, scales.empty() ? 1 : scales.back(),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Quotes come off only as a pair; the length check keeps a lone quote from counting as
        // both.
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }
    static bool Count(int& open, std::string_view tag) {
        // Never below zero, or a stray "</b>" would cancel the next "<b>".
        open = std::max(0, open + (tag.starts_with('/') ? -1 : 1));
        return true;
    }
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be read leaves the stack alone, and the false result makes the
        // caller show the tag as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float size;
    int bolds = 0, italics = 0;
    std::vector<Color> colors;
    std::vector<float> scales;
};

void TakeCodePoint(StyledText& styled, std::string_view source, std::size_t& offset, const Emphasis& emphasis) {
    // Made before Decode moves the offset, so it holds where the character begins.
    const StyledText::Unit unit{static_cast<std::uint32_t>(offset), emphasis};
    const char32_t codePoint = utf8::Decode(source, offset);
    // Dropped without a unit, so "\r\n" makes one line break. Tabs and other control characters
    // become spaces below.
    if (codePoint == '\r') return;
    if (U_IS_BMP(codePoint))
        styled.text += codePoint < ' ' && codePoint != '\n' ? u' ' : static_cast<char16_t>(codePoint);
    else
        styled.text += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
    // Keeps units as long as text: a character outside the basic plane adds two surrogates, and
    // both get the same unit.
    styled.units.resize(styled.text.size(), unit);
}

}  // namespace

StyledText ReadPlain(std::string_view source) {
    StyledText styled;
    for (std::size_t offset = 0; offset < source.size();) TakeCodePoint(styled, source, offset, {});
    return styled;
}

StyledText ReadMarkup(std::string_view source, float size) {
    StyledText styled;
    OpenTags tags(size);
    for (std::size_t offset = 0; offset < source.size();) {
        // For "<b>" close is 2, the tag is the one character between, and the offset moves on by
        // 3. When no tag is found only the "<" is taken, so in "<<b>" the second bracket still
        // opens a tag.
        const std::size_t close = source[offset] == '<' ? source.substr(offset, longestTag).find('>') : source.npos;
        if (close != source.npos && tags.Take(LowerAscii(source.substr(offset + 1, close - 1))))
            offset += close + 1;
        else
            TakeCodePoint(styled, source, offset, tags.Current());
    }
    return styled;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::string lower = LowerAscii(text);
    for (const auto& [name, hex] : namedColors)
        if (name == lower) return Rgb(hex);
    return {};
}

}  // namespace forecourt
