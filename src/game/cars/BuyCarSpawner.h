#pragma once

#include "engine/math/Math.h"
#include "game/cars/CarSpawnerBase.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

/// The street sellers: every morning private sellers stand beside used cars on its points, and at night they go.
class BuyCarSpawner final : public CarSpawnerBase, public ITimeControl {
public:
    /// The ranges, from x up to but not including y, of all the cars, and of the mid and the low ones among them;
    /// the rest are very low.
    Vec2 randomMinMax{4, 7}, midCount{1, 2}, lowCount{2, 3};
    /// Farther than this from `disPoint`, the cars are not shown.
    float minRange = 100;

    Checks TimeChecks() const override { return {true, true, true, true}; }
    void TimeControl(const DayInfo& info) override;
    void Open();
    void Close();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void SpawnCar(const CarData& data, Node& point) override;
    void OnSpawningDone() override;
};

}  // namespace forecourt
