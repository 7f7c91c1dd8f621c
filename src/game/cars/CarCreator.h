#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "game/cars/CarData.h"

namespace forecourt {

class CarsData;
class CarSkinDataBase;
struct Skill;

/// Turns a copy of a catalogue entry into one particular car: its mileage, fuel, damaged and repainted panels, kits,
/// year, look, plate and the price a seller asks. It also falsifies what a lying seller shows, gives the bands of a
/// sale price, and rebuilds saved cars.
class CarCreator {
public:
    /// The five bands of a sale price, each (least, most).
    struct SellPriceInformation {
        Vec2 veryLowPrice, lowPrice, averagePrice, highPrice, veryHighPrice;
    };

    const CarsData* carsData = nullptr;
    const CarSkinDataBase* skinDataBase = nullptr;
    /// How much the year, the mileage and the damage weigh in the asking price.
    float multiplier = 1.5f;
    float minFuel = 30, maxFuel = 100;
    float minSuspension = .01f, maxSuspension = 1;
    float minMileage = 5'000, maxMileage = 150'000;
    /// The chance that a new car is clean, and that a dirty one is in the lower half of the range.
    float clearDirtRange = .6f, goodDirtyRange = .5f;
    float minDirty = 30, maxDirty = 100;
    /// The panels that can be damaged or repainted; the first is never drawn.
    std::vector<CarPartID> carDamagableParts;
    /// The factory colours.
    std::vector<Color> colors;
    /// The tint of repainted panels.
    Color paintedColor{1, 1, 1, 1};
    /// The id of the skill that softens collision damage.
    std::string damageCarSkill;
    Vec2 randomSmoothes{.4f, .9f}, randomMetallic{.2f, .5f};
    /// How many wheel designs there are.
    int wheelModelCount = 6;
    std::vector<CarData::CarPart> requiredPartsToStartCar;

    void CreateData(CarData& data) const;
    void CreateAuctionData(CarData& data) const;
    void CreateDragRaceData(CarData& data) const;
    void CreateRustData(CarData& data) const;
    void CreateLuxuryCarData(CarData& data) const;
    void CreateLieData(const CarData& oldData, CarData& newData) const;
    /// What a seller asks for a car of that market value, model years, year, mileage and damage-and-paint points.
    float GetAskingPrice(float marketValue, int minYear, int maxYear, int year, float mileage, float damage) const;
    SellPriceInformation CreateSellPriceInformation(const CarData& carData, float sellPrice) const;
    /// The record of a saved car, or none when the catalogue does not know its name.
    std::optional<CarData> GetLoadData(const CarSaveDatas& carSaveData) const;
    std::string GetRandomColor() const;
    static std::string CreatePlateNumber();
    static int CreatePlateType();
    static std::string CreateSpecialID();
    float GetRandomDirty() const;
    float CreateBestSellPrice(const CarData& data) const;
    std::optional<CarData::CarDataLoadItem> GetLoadItem(std::string_view name) const;
};

/// Where `current` stands against the middle of a range: -1 at `low`, 1 at `high`.
float OffsetInRange(float current, float low, float high);
float GetMultiplier(float min, float max, float current, float multiplier);
float GetOffest(float min, float max, float current);

}  // namespace forecourt
