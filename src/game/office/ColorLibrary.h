#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace forecourt {

/// The colours that the paint booth offers beside its picker.
struct ColorLibrary {
    std::vector<Color> colors;
};

}  // namespace forecourt
