/*
 * Steps through, counts and converts UTF-8 text with ICU. Whatever deals in characters as people
 * see them goes through one shared break iterator, which is pointed at the text anew for each
 * call. Changes of case and repairs go by way of UTF-16 and back.
 */
#include "engine/canvas/text/Utf8.h"

#include <algorithm>
#include <cstdint>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include "engine/system/PerRun.h"

namespace forecourt::utf8 {
namespace {

class CharacterFinder {
public:
    // The iterator keeps a shallow clone of the view, so the view may close here, but the bytes
    // must outlive its use. The next call points the same iterator elsewhere, so finish with one
    // text before starting another.
    icu::BreakIterator& Over(std::string_view text) {
        const icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
        iterator->setText(view.getAlias(), status);
        return *iterator;
    }

private:
    // Must stay declared before `iterator`, whose initializer writes to it.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator{
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
};

icu::UnicodeString Widened(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Narrowed(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

}  // namespace

char32_t Decode(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    // Reads a byte before any check, so `offset` must be less than the size.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    // `toUTF8String` adds to the string and does not replace it.
    icu::UnicodeString(static_cast<UChar32>(codePoint)).toUTF8String(text);
}

// The repair happens in widening, which turns malformed bytes into U+FFFD.
std::string Sanitized(std::string_view text) { return Narrowed(Widened(text)); }

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    // For "e" with a combining acute, three bytes in all, offsets 0, 1 and 2 all give 3.
    return PerRun<CharacterFinder>().Over(text).following(static_cast<int>(offset));
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    // The maximum turns `DONE`, which is -1, into 0.
    return std::max(0, PerRun<CharacterFinder>().Over(text).preceding(static_cast<int>(offset)));
}

std::size_t Length(std::string_view text) {
    icu::BreakIterator& characters = PerRun<CharacterFinder>().Over(text);
    std::size_t count = 0;
    while (characters.next() != icu::BreakIterator::DONE) ++count;
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    // A character takes at least one byte, so a count this high covers the whole text.
    if (count >= text.size()) return text;
    // A flag of eight bytes followed by "ab" gives 9 for a count of 2. A count of 0 stays at the
    // start and gives an empty prefix.
    const int end = PerRun<CharacterFinder>().Over(text).next(static_cast<int>(count));
    return end == icu::BreakIterator::DONE ? text : text.substr(0, end);
}

std::string ToUpper(std::string_view text, const char* locale) { return Narrowed(Widened(text).toUpper(locale)); }

std::string ToLower(std::string_view text, const char* locale) { return Narrowed(Widened(text).toLower(locale)); }

std::string EscapeMarkup(std::string_view text) {
    // No tag begins with this, and it takes no room, so the text looks the same with markup on or off.
    constexpr std::string_view wordJoiner = "\u2060";
    std::string escaped;
    // Going byte by byte is enough, as no multibyte UTF-8 sequence contains '<'.
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<') escaped += wordJoiner;
    }
    return escaped;
}

}  // namespace forecourt::utf8
