#pragma once

#include <vector>

#include "game/core/ITimeControl.h"
#include "game/town/NightLightManager.h"

namespace forecourt {

/// Swaps what belongs to the day for what belongs to the night. Build them as they are by day.
class CloseObjectAtNight final : public Behaviour, public ITimeControl {
public:
    std::vector<Ref<Node>> openNight, openDay;
    std::vector<MaterialObj> renderers;

    Checks TimeChecks() const override { return {.CheckDay = true, .CheckNight = true}; }
    void TimeControl(const DayInfo& info) override;

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
