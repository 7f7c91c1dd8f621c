#pragma once

#include <string_view>

namespace forecourt {

/// The virtual axes of `data/input-actions.json`: numbers that actions and on-screen controls feed alike.
/// Right, forward and up are positive. What the mouse feeds is a rate: times `Time::Delta()` in an update, it adds up
/// to the same for the same way on the desk, at any frame rate.
class Axes {
public:
    /// Whichever of its sources is furthest from rest. Asking for an axis that is not declared is fatal.
    static float Get(std::string_view name);
    /// For on-screen controls. The value stays until it is set again.
    static void Set(std::string_view name, float value);
};

}  // namespace forecourt
