#pragma once

#include "engine/math/Math.h"

namespace forecourt {

/// What the game is shown on, with or without a real window behind it: `PerRun<Screen>()`.
struct Screen {
    /// In pixels. Pointer and finger positions are pixels from its top left corner.
    IVec2 size{1280, 720};
};

}  // namespace forecourt
