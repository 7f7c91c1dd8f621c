#pragma once

#include "engine/system/Image.h"

namespace forecourt {

/// A square of cloudy noise that tiles. Red has blotches of all sizes, green and blue middling ones, alpha fine grain.
const Image& Noise();

}  // namespace forecourt
