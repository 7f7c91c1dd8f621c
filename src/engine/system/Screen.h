#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace forecourt {

/// What the game is shown on, with or without a real window behind it: `PerRun<Screen>()`.
struct Screen {
    /// What the game asks for. A window follows it with the next drawn frame; without one it is only kept.
    struct Mode {
        bool isFullScreen = false;
        /// The size of the window, or of the picture that is stretched over a full screen. Zero leaves it as it is.
        IVec2 resolution;
        bool verticalSync = true;
        /// The most frames a second; 0 for no limit.
        int targetFrameRate = 0;

        friend bool operator==(const Mode&, const Mode&) = default;
    };

    /// In pixels. Pointer and finger positions are pixels from its top left corner.
    IVec2 size{1280, 720};
    Mode mode;
    /// What the display offers, smallest first.
    std::vector<IVec2> resolutions{{1280, 720}, {1600, 900}, {1920, 1080}};
};

}  // namespace forecourt
