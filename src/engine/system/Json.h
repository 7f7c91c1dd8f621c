#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/system/JsonValue.h"

// Records as JSON. A record lists its fields once, for reading and for writing, in the order of its keys:
//
//     struct Loan {
//         int total = 0;
//         std::vector<float> instalments;
//         void Fields(auto& field) { field("total", total); field("instalments", instalments); }
//     };
//
// A field may be a flag, a number, an enum (as its number), a text, a vector or array, a map with text keys, an
// optional, a `Vec2`, `Vec3`, `Quat`, `Pose` or `Color` (also read from "#RRGGBB" or "#RRGGBBAA"), a `Json` or a
// record.

namespace forecourt {

namespace detail {

template <class T>
concept Keyed = requires { typename T::mapped_type; };
template <class T>
concept Listed = !Keyed<T> && std::ranges::range<T> && !std::convertible_to<T, std::string_view>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
void VisitFields(T& record, auto&& field) {
    if constexpr (std::same_as<T, Color>) {
        field("r", record.r), field("g", record.g), field("b", record.b), field("a", record.a);
    } else if constexpr (std::same_as<T, Pose>) {
        field("position", record.position), field("rotation", record.rotation);
    } else if constexpr (requires { T::length(); }) {
        field("x", record.x), field("y", record.y);
        if constexpr (T::length() > 2) field("z", record.z);
        if constexpr (T::length() > 3) field("w", record.w);
    } else {
        record.Fields(field);
    }
}

Failure WrongType(const Json& found, std::string_view expected);
/// Puts `place` in front of the path that the failure names.
Failure Inside(std::string_view place, const Result<>& failed);
Result<> ReadHexColor(std::string_view text, Color& color);
[[noreturn]] void FailData(std::string_view name, std::string_view cause);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::Listed<T>) {
        Json::Array items;
        items.reserve(std::size(value));
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else {
        Json::Members members;
        const auto add = [&](std::string_view key, const auto& field) {
            members.push_back({std::string(key), ToJson(field)});
        };
        if constexpr (detail::Keyed<T>)
            for (const auto& [key, item] : value) add(key, item);
        else
            detail::VisitFields(const_cast<T&>(value), add);
        return members;
    }
}

/// Reads over what `value` holds, so a missing or null key keeps its default. Numbers are held within their type's
/// range; an enum may come out as a number it has no name for. A wrong type fails, and leaves `value` half read.
template <class T>
Result<> ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (detail::Optional<T>) {
        if (!json.IsNull()) return ReadJson(json, value.emplace());
        value.reset();
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.IsFlag()) return detail::WrongType(json, "true or false");
        value = json.AsFlag();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (Result<> read = ReadJson(json, number); !read) return read;
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (!json.IsNumber()) return detail::WrongType(json, "a number");
        if constexpr (std::floating_point<T>)
            value = static_cast<T>(std::clamp<double>(json.AsDouble(), Limits::lowest(), Limits::max()));
        else if (const std::int64_t whole = json.AsWhole(); std::in_range<T>(whole))
            value = static_cast<T>(whole);
        else
            value = whole < 0 ? Limits::lowest() : Limits::max();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.IsText()) return detail::WrongType(json, "a text");
        value = json.AsText();
    } else if constexpr (detail::Listed<T>) {
        if (!json.IsArray()) return detail::WrongType(json, "a list");
        const Json::Array& items = json.AsArray();
        if constexpr (requires { value.resize(0); }) value = T(items.size());
        for (std::size_t i = 0; i < std::min(items.size(), value.size()); ++i) {
            typename T::value_type item = std::move(value[i]);
            if (Result<> read = ReadJson(items[i], item); !read) return detail::Inside(std::to_string(i), read);
            value[i] = std::move(item);
        }
    } else if constexpr (detail::Keyed<T>) {
        if (!json.IsObject()) return detail::WrongType(json, "an object");
        value.clear();
        for (const auto& [key, item] : json.AsObject())
            if (Result<> read = ReadJson(item, value[key]); !read) return detail::Inside(key, read);
    } else {
        if constexpr (std::same_as<T, Color>)
            if (json.IsText()) return detail::ReadHexColor(json.AsText(), value);
        if (!json.IsObject()) return detail::WrongType(json, "an object");
        Result<> outcome;
        const auto take = [&](std::string_view key, auto& field) {
            const Json& member = json[key];
            if (!outcome || member.IsNull()) return;
            if (Result<> read = ReadJson(member, field); !read) outcome = detail::Inside(key, read);
        };
        detail::VisitFields(value, take);
        return outcome;
    }
    return {};
}

template <class T>
Result<T> FromJson(const Json& json) {
    T value{};
    if (Result<> read = ReadJson(json, value); !read) return Failure{read.Error()};
    return value;
}

template <class T>
Result<T> ParseRecord(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Error()};
    return FromJson<T>(*json);
}

template <class T>
std::string WriteRecord(const T& record, Json::Layout layout = Json::Layout::Compact) {
    return ToJson(record).Write(layout);
}

/// A file of the shipped data folder, such as "tuning.json". Throws `StartupError` when it is missing or unreadable.
Json LoadDataJson(std::string_view name);

template <class T>
T LoadData(std::string_view name) {
    Result<T> record = FromJson<T>(LoadDataJson(name));
    if (!record) detail::FailData(name, record.Error());
    return std::move(*record);
}

}  // namespace forecourt
