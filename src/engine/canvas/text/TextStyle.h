#pragma once

#include "engine/math/Color.h"

namespace forecourt {

enum class FontWeight { Regular, Medium, Bold };

/// `Start` and `End` follow the text's direction: Arabic starts at the right.
enum class TextAlign { Start, Centre, End, Left, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set.
struct TextStyle {
    float size = 28;
    FontWeight weight = FontWeight::Regular;
    Color color;
    TextAlign align = TextAlign::Start;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Added after each letter, as a share of the size. Joined scripts take none.
    float letterSpacing = 0;
    /// The height of a line, as a share of the size.
    float lineHeight = 1.25f;
    /// Whether lines are broken to fit the box's width.
    bool wraps = true;
    /// What goes beyond this many lines is cut with an ellipsis; 0 allows any number.
    int maxLines = 0;
    /// Whether what does not fit the box is cut with an ellipsis, or spills over.
    bool hasEllipsis = false;
    /// Above 0, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    /// Whether <b>, <i>, <color=red>, <color=#F4BB3C>, <size=40> and <size=80%> are read as tags.
    bool isMarkup = true;
    /// The text is the name of an icon, such as "directions_car". It takes up a square of `size`.
    bool isIcon = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace forecourt
