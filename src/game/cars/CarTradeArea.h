#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/cars/CarSpawnerBase.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

/// The weekly car market. On its days its stalls stand, the HUD tells that it is open, and sellers offer high and mid
/// cars on its bays, the rest filled with low ones at the fuller quality setting; at night all of it is gone.
class CarTradeArea final : public CarSpawnerBase, public ITimeControl {
public:
    /// Beyond this many metres from `disPoint` the cars are not shown.
    static constexpr float seenFrom = 75;

    std::vector<Day> openDays{Day::Tuesday, Day::Friday, Day::Sunday};
    /// The ranges, from x up to but not including y, of the high and of the mid cars.
    Vec2 HighRatio{2, 4}, MidRatio{3, 6};
    /// The stalls, and the HUD notice of the open market.
    Ref<Node> body, tradePanel;
    bool isOpenToday = false;

    Checks TimeChecks() const override { return {true, true, true, true}; }
    void TimeControl(const DayInfo& info) override;
    void Open();
    void Close();
    bool IsOpenOn(Day day) const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void SpawnCar(const CarData& data, Node& point) override;
    void OnSpawningDone() override;
    /// Reserves so many rounds of cars of one tier.
    void AddRounds(int count, const std::vector<CarData*>& tier);
};

}  // namespace forecourt
