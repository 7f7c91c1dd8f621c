#pragma once

#include "game/office/CarAreaBase.h"

namespace forecourt {

class AudioSource;
struct Skill;

/// The office's fuel pump. It takes the car standing at it and opens the pump's panel, where holding the button fills
/// the tank at a steady rate for a price per unit that its skill lowers.
class GasStationArea final : public CarAreaBase {
public:
    GasStationArea() { areaID = AreaID::GasStation; }

    const Skill* priceSkill = nullptr;
    /// Per unit of fuel, once the price skill is unlocked and while it is locked.
    float fuelLowPrice = .5f, fuelHighPrice = 1;
    Ref<AudioSource> workSound;
    /// Units a second.
    float addValue = 2;

    /// The price of a unit now.
    float GetPrice() const;
    float GetAddValue() const { return addValue; }

    void StartArea() override;
    bool CheckCarForStartArea() override { return true; }
};

}  // namespace forecourt
