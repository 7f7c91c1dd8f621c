#pragma once

#include <array>
#include <vector>

#include "game/cars/CarData.h"
#include "game/office/CarAreaBase.h"

namespace forecourt {

class AudioSource;
class CarNumberPlate;
struct Skill;

/// The bay where a car gets its kits, ride height, headlight colour, plates and wheel design. Its panel shows each
/// change on the car as it is chosen; only what is paid for is kept.
class TuningArea final : public CarAreaBase {
public:
    /// The kits that the bay sells, in the order of `kitPrices`.
    static constexpr std::array<CarData::CarKit, 8> kitsForSale{
        CarData::CarKit::DefaultKit, CarData::CarKit::RacingKit, CarData::CarKit::DriftKit, CarData::CarKit::ABS,
        CarData::CarKit::TCS,        CarData::CarKit::ESP,       CarData::CarKit::Turbo,    CarData::CarKit::Nos};

    std::array<float, kitsForSale.size()> kitPrices{};
    float kitPricesDiscount = 20;
    /// By wheel design.
    std::vector<float> wheelPrices;
    float wheelPricesDiscount = 20;
    float suspensionPrice = 120, suspensionDiscount = 20;
    float lightPrice = 80, lightDiscound = 20;
    float platePrice = 30, plateDiscound = 100;
    /// Unlocked, it gives every discount.
    const Skill* priceSkill = nullptr;
    /// Plays at every change that shows on the car.
    Ref<AudioSource> kitSound;
    /// The close look at the plate on its stand, which shows the plate being chosen.
    Ref<Node> plateCam;
    Ref<CarNumberPlate> plate;

    TuningArea() { areaID = AreaID::Tuning; }

    /// A price with `percent` off once the price skill is unlocked.
    static float Discounted(float price, float percent, bool isLocked);
    /// Where a kit's price stands in `kitPrices`, or -1 for a kit that the bay does not sell.
    static int PriceIndexOf(CarData::CarKit kit);

    float GetKitPrice(CarData::CarKit kit) const;
    float GetWheelPrice(int model) const;
    float GetSuspensionPrice() const;
    float GetLightPrice() const;
    float GetPlatePrice() const;

    /// Takes the car standing in the bay and opens the panel on it.
    void StartArea() override;
    bool CheckCarForStartArea() override { return true; }
    /// The plate's close look instead of the car's, or back.
    void OpenPlateState(bool v);
    /// Counts one more tuning job.
    void BuyTuning() const { UpdateAchievement(); }

private:
    float WithSkill(float price, float percent) const;
};

}  // namespace forecourt
