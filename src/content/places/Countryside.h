#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace forecourt {

class Site;

/// The hedge that nothing gets past, and the woods, hills and clouds beyond it.
void BuildCountryside(const Site& town);
/// Each ink of the hills beyond the edge, and the same hillside under snow: `snow` near, `farSnow` in the haze.
std::vector<std::pair<Color, Color>> HillsUnderSnow(Color snow, Color farSnow);

}  // namespace forecourt
