#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class TownCarSpawner;

/// Switches the town's lights with the day, and opens the cars on offer by its streets in the morning.
class CityManager final : public Behaviour, public ITimeControl {
public:
    Ref<TownCarSpawner> townCarSpawner;
    Ref<Node> containerLights, containerPoleLights;

    Checks TimeChecks() const override { return {true, true, true, true}; }
    void TimeControl(const DayInfo& info) override;

private:
    void OnFirstFrame() override;
    void SetLights(bool on);
};

}  // namespace forecourt
