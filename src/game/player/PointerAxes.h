#pragma once

#include "engine/math/Math.h"

namespace forecourt {

/// The mouse's own axes, apart from what the on-screen controls and the pads feed: for cameras that only a pointer
/// works. Right and up are positive.
class PointerAxes {
public:
    /// One unit for each ten counts, the usual per-frame reading of a mouse.
    static constexpr float unitsPerCount = .1f;
    static constexpr float unitsPerNotch = .1f;

    /// How far the mouse went in this frame.
    static Vec2 Travel();
    /// How far the wheel was turned in this frame; away from the player is positive.
    static float Scroll();
    /// The same turn as a rate, which adds up to the same at any frame rate when multiplied by `Time::Delta()`.
    static float ScrollRate();
};

}  // namespace forecourt
