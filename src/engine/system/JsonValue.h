#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/system/Result.h"

namespace forecourt {

/// A JSON value whose objects keep their keys in order. Asking it for what it is not gives an empty answer.
class Json {
public:
    /// A template, so that it is only laid out once `Json` is complete.
    template <class Value>
    struct Named {
        std::string key;
        Value value;

        bool operator==(const Named&) const = default;
    };
    using Member = Named<Json>;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;
    enum class Layout { Compact, Pretty };

    static constexpr std::size_t deepestNesting = 64;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(std::integral auto whole) : value(static_cast<std::int64_t>(whole)) {}
    /// Keeps the digits a person would write: 0.1f is 0.1.
    Json(float number);
    /// JSON has only finite numbers: an infinity becomes the largest one, and not-a-number 0.
    Json(double number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items);
    Json(Members members);

    static Result<Json> Parse(std::string_view text);
    /// Always valid JSON: bytes that are not UTF-8 come out as U+FFFD.
    std::string Write(Layout layout = Layout::Compact) const;

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsFlag() const { return Is<bool>(); }
    bool IsNumber() const { return IsWhole() || Is<double>(); }
    /// Whether it is a number without a point or an exponent.
    bool IsWhole() const { return Is<std::int64_t>(); }
    bool IsText() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Members>(); }

    // Numbers are truncated and held within the range of the type asked for.
    bool AsFlag() const;
    int AsInt() const;
    std::int64_t AsWhole() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    const Json* Find(std::string_view key) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member of that name or adds it last. Whatever was not an object becomes one.
    Json& Set(std::string_view key, Json member);
    /// Whatever was not an array becomes one.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    class Parser;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& OrEmpty() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace forecourt
