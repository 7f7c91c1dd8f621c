#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace forecourt {

/// A straight piece of a letter; a dot when its ends meet.
struct Stroke {
    Vec2 from, to;
};

/// A line of sign lettering one unit high, centred on the origin, with x to the right and y up.
/// A character that has no letter leaves a gap.
std::vector<Stroke> StrokesOf(std::string_view text);
float LetteringWidth(std::string_view text);

}  // namespace forecourt
