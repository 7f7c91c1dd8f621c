/*
 * Holds the conversions, lookups and changes of a `Json`, all of them working on the one variant
 * `value`. Numbers pass through `HeldWithin` on the way in from floating point and on the way out
 * to a narrower type. Reading goes through `OrEmpty`, which answers a mismatch with a shared empty
 * value, while `Set` and `Append` turn the value into the container they need.
 */
#include "engine/system/JsonValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ranges>

namespace forecourt {
namespace {

template <class To, class From>
To HeldWithin(From number) {
    using Limits = std::numeric_limits<To>;
    if (number <= static_cast<From>(Limits::lowest())) return Limits::lowest();
    // The bounds are compared as `From`, and with `>=`: as a double the largest 64-bit integer
    // rounds up to 2^63, which the cast below could not represent.
    if (number >= static_cast<From>(Limits::max())) return Limits::max();
    // Not-a-number fails both comparisons above and so arrives here.
    return std::isnan(number) ? 0 : static_cast<To>(number);
}

double WithSameDigits(float number) {
    std::array<char, 32> digits;
    // `to_chars` writes the fewest digits that give the same float back, so 0.1f becomes "0.1" and
    // then the double 0.1. A plain cast would give 0.10000000149011612.
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    double widened = 0;
    std::from_chars(digits.begin(), end, widened);
    return widened;
}

}  // namespace

Json::Json(float number) : value(WithSameDigits(HeldWithin<float>(number))) {}
Json::Json(double number) : value(HeldWithin<double>(number)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}

template <class T>
const T& Json::OrEmpty() const {
    static const T empty{};
    // The result is a reference, either into this value, where it lasts until the value changes,
    // or to the static empty one.
    return Is<T>() ? std::get<T>(value) : empty;
}

bool Json::AsFlag() const { return OrEmpty<bool>(); }
int Json::AsInt() const { return HeldWithin<int>(AsWhole()); }
std::int64_t Json::AsWhole() const {
    // Text, flags and containers have no double either, so they end up as 0; -2.7 becomes -2.
    return IsWhole() ? OrEmpty<std::int64_t>() : HeldWithin<std::int64_t>(OrEmpty<double>());
}
float Json::AsFloat() const { return HeldWithin<float>(AsDouble()); }
double Json::AsDouble() const { return IsWhole() ? static_cast<double>(AsWhole()) : OrEmpty<double>(); }
const std::string& Json::AsText() const { return OrEmpty<std::string>(); }
const Json::Array& Json::AsArray() const { return OrEmpty<Array>(); }
const Json::Members& Json::AsObject() const { return OrEmpty<Members>(); }

const Json* Json::Find(std::string_view key) const {
    // Of a key that a document repeats, the last one counts.
    for (const Member& member : AsObject() | std::views::reverse)
        if (member.key == key) return &member.value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json member) {
    if (!IsObject()) value = Members();
    // `Find` picks the last of repeated keys, so that is the one replaced and a later lookup sees
    // the new value. Adding a member can move the others, which ends pointers that `Find` gave out
    // earlier.
    if (const Json* existing = Find(key))
        const_cast<Json&>(*existing) = std::move(member);
    else
        std::get<Members>(value).push_back({std::string(key), std::move(member)});
    return *this;
}

Json& Json::Append(Json item) {
    if (!IsArray()) value = Array();
    std::get<Array>(value).push_back(std::move(item));
    return *this;
}

// The kind counts as well as the content: whole 1 differs from 1.0, and objects with the same
// members in another order differ.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace forecourt
