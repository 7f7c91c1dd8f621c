#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The right half of the screen as a place to look about: a finger that lands there, and not on a widget, turns the
/// view as it drags, through the axes "Mouse X" and "Mouse Y". One finger at a time.
class LookArea final : public Behaviour {
public:
    /// Axis units for a drag across the height of the screen; times the look's sensitivity they are degrees.
    static constexpr float unitsPerScreenHeight = 12;

    std::optional<int> LookFinger() const { return lookFinger; }
    /// Whether a finger looks about now, in whichever look area: a camera that turns only while it is dragged asks.
    static bool IsLooking();

private:
    void OnEnable() override;
    void Follow();
    void OnDisable() override;
    static void Feed(Vec2 rate);

    std::optional<int> lookFinger;
};

/// The run's look finger, of the look area that holds one.
struct LookingFinger {
    bool isDown = false;
};

}  // namespace forecourt
