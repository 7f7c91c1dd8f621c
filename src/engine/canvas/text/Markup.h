#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace forecourt {

/// What tags have made of a stretch of text.
struct Emphasis {
    bool isBold = false, isItalic = false;
    /// Of the text's own size.
    float scale = 1;
    std::optional<Color> color;
};

/// A text with its tags taken out.
struct StyledText {
    struct Unit {
        /// The byte of the source that it came from.
        std::uint32_t source = 0;
        Emphasis emphasis;
    };

    std::u16string text;
    /// One for each element of `text`.
    std::vector<Unit> units;
};

/// Takes every character as it stands.
StyledText ReadPlain(std::string_view source);
/// Reads the tags b, i, color and size. One left open lasts to the end, a closing one with nothing to close is
/// dropped, and whatever else looks like a tag is text. Sizes given outright are taken as shares of `size`.
StyledText ReadMarkup(std::string_view source, float size);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red", in either case.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace forecourt
