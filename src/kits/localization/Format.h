#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace forecourt {

/// Puts the values in the places "{0}", "{1}" and so on; "{{" and "}}" stand for braces. Any other brace, and a place
/// without a value, stays as it is. The values themselves are never read as a pattern.
std::string FillPlaces(std::string_view pattern, std::initializer_list<std::string_view> values);

/// `FillPlaces` for texts and numbers alike.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillPlaces(pattern, {fmt::format("{}", values)...});
}

}  // namespace forecourt
