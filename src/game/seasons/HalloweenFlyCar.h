#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

/// A car that flies a loop over the town at night, steering from one waypoint to the next.
class HalloweenFlyCar final : public Behaviour, public ITimeControl {
public:
    /// Closer than this, it steers for the next point.
    static constexpr float reachedDistance = 15;

    Ref<Node> car;
    /// In the order it flies them. It turns back to the first on reaching the one before the last, so the last is
    /// never flown to.
    std::vector<Ref<Node>> points;
    /// Metres a second.
    float speed = 15, turnSpeed = 10;
    /// The point it steers for.
    int index = 0;

    Checks TimeChecks() const override { return {true, true, true, true}; }
    void TimeControl(const DayInfo& timeInfo) override;
    void OnDay();
    void OnNight();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace forecourt
