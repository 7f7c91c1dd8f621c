/*
 * Writes a `Json` as text by walking it recursively and appending to one string. `Value` picks the
 * form by kind; `List` serves arrays and objects alike and calls `Value` again for each item,
 * where a member adds its key first. `depth` counts the open lists and sets the indentation of the
 * pretty layout. Text is checked character by character, so that broken UTF-8 cannot reach the
 * output.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/system/JsonValue.h"

namespace forecourt {
namespace {

/// How many bytes the first character of `text` has, or 0 when they are not UTF-8.
std::size_t CharacterLength(std::string_view text) {
    // Checks the bounds first, so a character cut off by the end of the text counts as broken.
    // `text` itself must not be empty, since its first byte is read unchecked.
    const auto within = [text](std::size_t at, unsigned low, unsigned high) {
        return at < text.size() && std::uint8_t(text[at]) >= low && std::uint8_t(text[at]) <= high;
    };
    const auto continues = [&](std::size_t at) { return within(at, 0x80, 0xBF); };
    const std::uint8_t lead = text[0];
    // The narrower second bytes rule out overlong forms, surrogates and what lies beyond U+10FFFF.
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could begin only overlong forms, so two-byte leads start at 0xC2. The bytes C3
    // A9 pass and give 2; C3 followed by a quote gives 0.
    if (!within(0, 0xC2, 0xF4) || !within(1, low, high)) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return continues(2) ? 3 : 0;
    return continues(2) && continues(3) ? 4 : 0;
}

struct Writer {
    Json::Layout layout;
    std::string out;
    std::size_t depth = 0;

    void Value(const Json& json) {
        if (json.IsNull())
            out += "null";
        else if (json.IsFlag())
            out += json.AsFlag() ? "true" : "false";
        else if (json.IsWhole())
            out += std::to_string(json.AsWhole());
        else if (json.IsNumber())
            Fraction(json.AsDouble());
        else if (json.IsText())
            Text(json.AsText());
        else if (json.IsArray())
            List('[', json.AsArray(), ']');
        else
            List('{', json.AsObject(), '}');
    }

    void Value(const Json::Member& member) {
        Text(member.key);
        out += layout == Json::Layout::Pretty ? ": " : ":";
        Value(member.value);
    }

    void Fraction(double number) {
        const std::string digits = fmt::format("{}", number);
        out += digits;
        // Keeps a fraction a fraction when it is read back: 2.0 is formatted as "2" and would
        // return as a whole number. 1e+20 already has its exponent.
        if (digits.find_first_of(".e") == std::string::npos) out += ".0";
    }

    void Text(std::string_view text) {
        out += '"';
        while (!text.empty()) {
            const char first = text.front();
            const std::size_t length = CharacterLength(text);
            // Adds just the backslash; the character itself follows through the last branch below.
            if (first == '"' || first == '\\') out += '\\';
            if (length == 0)
                out += "\uFFFD";
            else if (first == '\n')
                out += "\\n";
            else if (std::uint8_t(first) < ' ')
                out += fmt::format("\\u{:04x}", int{first});
            else
                out.append(text.data(), length);
            // A broken byte is skipped alone, so that a good character right after it survives.
            // Advancing by 0 would never end the loop.
            text.remove_prefix(std::max<std::size_t>(length, 1));
        }
        out += '"';
    }

    void List(char opening, const auto& items, char closing) {
        out += opening;
        ++depth;
        for (const auto& item : items) {
            // Both kinds of list are vectors, so the first item is the one at `data()`.
            if (&item != items.data()) out += ',';
            NewLine();
            Value(item);
        }
        // Comes before the last line break, so that the closing bracket lines up with the line
        // that opened the list. An empty list stays on one line, as [].
        --depth;
        if (!items.empty()) NewLine();
        out += closing;
    }

    void NewLine() {
        constexpr std::size_t indent = 4;
        if (layout == Json::Layout::Pretty) out.append("\n").append(depth * indent, ' ');
    }
};

}  // namespace

std::string Json::Write(Layout layout) const {
    Writer writer{layout};
    writer.Value(*this);
    return std::move(writer.out);
}

}  // namespace forecourt
