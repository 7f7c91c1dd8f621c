#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class DragRaceSceneData;
class DragRaceStreetRacerController;

/// The town's street racers: a few of them each new day from the second on, and those who stood there again when the
/// player comes back from a race.
class DragRaceCityManager final : public Behaviour, public ITimeControl {
public:
    /// In a fixed order: a racer's place here is his `raceId`.
    std::vector<Ref<DragRaceStreetRacerController>> dragRaceStreetRacers;

    Checks TimeChecks() const override { return {.CheckDay = true}; }
    void TimeControl(const DayInfo& info) override;
    /// Shows the racers who stood there when the race was entered, but for the one raced, and drops the race.
    void HandleUpdateDragRaceManager(const DragRaceSceneData& data);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
};

}  // namespace forecourt
