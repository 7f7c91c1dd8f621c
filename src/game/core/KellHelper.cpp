/*
 * Builds rich-text tags, money strings and colours, and turns doubles into ints for the game and
 * its interface. Money passes through one path: both `GetFormatWithDollar` overloads call `Money`,
 * which takes the digits from `GetFormat` and the symbol from a table searched by the current
 * language. Nothing is cached, so a change of language shows in the next string asked for.
 */
#include "game/core/KellHelper.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "engine/canvas/Element.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

struct Currency {
    std::string_view language, symbol;
    bool alsoForDecimals = false;
};

constexpr Currency currencies[] = {
    {"German", "£", true},   {"Czech", "Kč"},       {"Russian", "₽", true}, {"Ukrainian", "₴"},
    {"Brazillian", "R$"},    {"French", "€", true}, {"Chinese", "¥"},       {"Hungarian", "Ft"},
    {"Japanese", "¥", true}, {"Dutch", "€"},        {"Spanish", "€", true}, {"Turkish", "₺", true},
    {"Sweden", "kr"},        {"Greece", "€"},       {"Arabian", "ر.س"},     {"Norway", "Kč"},
    {"Slovak", "Sk"},        {"Portuguese", "€"},   {"Italian", "€", true}, {"Lithuanian", "Lt"},
};

// The overload decides `isWhole`: with Dutch, the int 12500 gives "12,500 €" and the double
// "12,500 $", because that entry lacks `alsoForDecimals`. A language missing from the table, such
// as English, gets "$".
std::string Money(double amount, bool isWhole) {
    const auto* currency = std::ranges::find(currencies, Localization::CurrentLanguage(), &Currency::language);
    const bool isKnown = currency != std::end(currencies) && (isWhole || currency->alsoForDecimals);
    return fmt::format("{} {}", KellHelper::GetFormat(amount), isKnown ? currency->symbol : "$");
}

}  // namespace

std::string KellHelper::Color(std::string_view text, std::string_view colour) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

std::string KellHelper::Bold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string KellHelper::Italic(std::string_view text) { return fmt::format("<i>{}</i>", text); }

std::string KellHelper::Size(std::string_view text, float size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string KellHelper::GetFormat(double number) {
    const double rounded = std::round(number);
    std::string digits = fmt::format("{:.0f}", std::abs(rounded));
    // Works from the right, so an inserted comma never shifts a position still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The sign is left off until afterwards, or "-123" would
    // count as four digits.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    // Tests the rounded value, so -0.4 reads "0" and not "-0".
    return rounded < 0 ? "-" + digits : digits;
}

std::string KellHelper::GetFormatWithDollar(double amount) { return Money(amount, false); }

std::string KellHelper::GetFormatWithDollar(int amount) { return Money(amount, true); }

std::string KellHelper::Percent(float share) { return fmt::format("{} %", static_cast<int>(share * 100)); }

int KellHelper::Whole(double amount) {
    using Limits = std::numeric_limits<int>;
    // NaN passes through a clamp unchanged, and casting it or an out-of-range double to int is
    // undefined, so both are dealt with before the cast.
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

std::string KellHelper::GetLocalize(std::string_view key) { return Localization::Get(key); }

Color KellHelper::GetColorByHex(std::string_view hex) {
    std::string full;
    // Up to four characters count as a short form and each is doubled: "F80" becomes "FF8800",
    // then "FF8800FF" with full alpha.
    for (const char digit : hex) full.append(hex.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Parsing must reach the end, so a stray character anywhere rejects the whole text; eight hex
    // digits just fit 32 bits.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return {0, 0, 0, 0};
    return Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::string KellHelper::GetHexByColor(forecourt::Color colour) {
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // "80". Alpha is dropped.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

Quat KellHelper::RandomQuaternion() {
    const auto angle = [] { return static_cast<float>(Random().Range(0, 180)); };
    return Euler({angle(), angle(), angle()});
}

void KellHelper::SetUIBar(Element& bar, float ratio) { bar.scale = {ratio, 1}; }

}  // namespace forecourt
