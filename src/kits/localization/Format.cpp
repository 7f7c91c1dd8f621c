/*
 * Fills numbered places in one pass from the left, adding each value to the result without
 * scanning it again.
 */
#include "kits/localization/Format.h"

#include <charconv>

namespace forecourt {

std::string FillPlaces(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    while (!pattern.empty()) {
        std::size_t index = 0;
        const auto [digitsEnd, error] = std::from_chars(pattern.begin() + 1, pattern.end(), index);
        const std::string_view rest(digitsEnd, pattern.end());
        if (pattern.starts_with('{') && error == std::errc() && rest.starts_with('}') && index < values.size()) {
            filled += values.begin()[index];
            pattern = rest.substr(1);
        } else {
            filled += pattern.front();
            // A doubled brace gives one and skips both, so "{{0}}" comes out as "{0}" and is not
            // filled.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return filled;
}

}  // namespace forecourt
