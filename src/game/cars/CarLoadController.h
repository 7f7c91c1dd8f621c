#pragma once

#include "game/cars/CarBaseHelper.h"

namespace forecourt {

struct CarData;

/// Brings back a car of the saved game, owned, and posted for sale when it was.
class CarLoadController final : public CarBaseHelper {
public:
    /// How long after its creation a loaded car takes its place as owned.
    static constexpr float loadDelaySeconds = .2f;

    using CarBaseHelper::CarBaseHelper;

    void Load(const CarData& carData);
    void SetLoadBuy();
    void SetLoadSell();
    /// Shows the record on the car, and fills the tank from it.
    void LoadDatas(bool isSelling);
};

}  // namespace forecourt
