/*
 * Rolls the random particulars of a car and the prices that follow from them. The static CarData
 * functions at the end copy a catalogue entry and pass the copy to one of five CarCreator methods,
 * which share Generate and differ only in the Kind they give it. Generate draws kits, panels,
 * mileage and year, and derives the asking price from the same values it stores. CreateLieData
 * works later, on a second copy of a finished record. Saved cars skip the generator and are
 * rebuilt from the catalogue by name.
 */
#include "game/cars/CarCreator.h"

#include <string_view>

#include "engine/system/Log.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarSkinDataBase.h"
#include "game/cars/CarsData.h"
#include "game/core/KellHelper.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

/// The ways a car can come into the world; each differs from an ordinary seller's car in a few steps only.
enum class Kind { Normal, Auction, DragRace, Rust, Luxury };

// DrawParts adds this for a panel and CreateLieData takes it off for a hidden one, so both must
// use the same figure.
constexpr float pointsPerPart = 10;
constexpr int plateLength = 7, specialIDLength = 3;
constexpr int luxuryWheelModel = 3;
constexpr std::string_view digits = "1234567890";
// Upper-cased from a keyboard row that has no E or H and types a dotless i, which shows as I.
constexpr std::string_view plateLetters = "QWRTYUIOPASDFGJKLSIZXCVBNM";
constexpr std::string_view specialIDLetters = "QWRTYUOPASDFGJKLIZXCVBNM";

// The whole-number draw leaves `end` out, which the index draws below rely on: Draw(0, 2) gives 0
// or 1. The argument types choose the overload, so both bounds must have the same type.
int Draw(int least, int end) { return Random().Range(least, end); }
float Draw(float least, float most) { return Random().Range(least, most); }

std::string RandomCode(int length, std::string_view letters) {
    std::string code;
    for (int i = 0; i < length; ++i) {
        // Digits or letters are chosen first, at even odds, so a given digit turns up more often
        // than a given letter: 1 in 20 against 1 in 52 for most plate letters.
        const std::string_view from = Draw(0, 2) == 1 ? digits : letters;
        code += from[Draw(0, static_cast<int>(from.size()))];
    }
    return code;
}

/// Fills in the damaged and repainted panels, and gives back (damage points, paint points).
std::pair<float, float> DrawParts(const CarCreator& creator, CarData& data, Kind kind) {
    const std::vector<CarPartID>& parts = creator.carDamagableParts;
    // An ordinary car draws -3 to 10, so 4 of 14 draws leave it without a marked panel. Auction
    // and drag race cars draw -3 to 2, which spares 4 in 6. A rusty car gets every panel but the
    // first.
    const int count = kind == Kind::Rust     ? static_cast<int>(parts.size()) - 1
                      : kind == Kind::Luxury ? 0
                      : kind == Kind::Normal ? Draw(-3, 11)
                                             : Draw(-3, 3);
    // Leaving here also skips the loose points added at the end, so a car without marked panels
    // scores exactly zero.
    if (count < 1) return {0, 0};
    float damage = 0, paint = 0;
    std::vector<CarPartID> left = parts;
    // The first panel of the list is never drawn, so a list of one has nothing left to give.
    for (int i = 0; i < count && left.size() > 1; ++i) {
        const int at = Draw(1, static_cast<int>(left.size()));
        // A rusty car's panel is damaged 5 times in 6, else repainted; for other kinds it is an
        // even chance.
        const bool damaged = kind == Kind::Rust ? Draw(0, 6) != 0 : Draw(0, 2) == 1;
        if (damaged) {
            data.damagedParts.push_back({left[at], CarPartState::Changed});
            damage += pointsPerPart;
        } else {
            data.paintedParts.push_back({left[at], CarPartState::Painted});
            paint += pointsPerPart;
        }
        // A drawn panel leaves the pool, so none is listed twice or as both damaged and repainted.
        left.erase(left.begin() + at);
    }
    // Up to 6 loose points go on each total, even if no panel of that sort was drawn. Two damaged
    // panels and one repainted, with 4 and 6 loose points, give 24 and 16.
    damage += static_cast<float>(Draw(0, 7));
    paint += static_cast<float>(Draw(0, 7));
    return {damage, paint};
}

void DrawPowerKits(CarData& data, Kind kind) {
    // The draw runs from 0 to 99 and must exceed the threshold: 69 chances in 100 for auction and
    // drag race cars, 29 for the others.
    const int threshold = kind == Kind::Auction || kind == Kind::DragRace ? 30 : 70;
    if (Draw(0, 100) <= threshold) return;
    const int roll = Draw(0, 100);
    // Below 40 Nos is tried first, with Turbo as the fallback; from 40 to 79 only Turbo. From 80
    // it is both or neither, so a car that accepts just one of them gets nothing.
    if (roll < 40) {
        if (data.AddableKit(Kit::Nos))
            data.AddKit(Kit::Nos);
        else if (data.AddableKit(Kit::Turbo))
            data.AddKit(Kit::Turbo);
    } else if (roll < 80) {
        if (data.AddableKit(Kit::Turbo)) data.AddKit(Kit::Turbo);
    } else if (data.AddableKit(Kit::Nos) && data.AddableKit(Kit::Turbo)) {
        data.AddKit(Kit::Nos);
        data.AddKit(Kit::Turbo);
    }
}

void DrawWheelKit(CarData& data) {
    if (Draw(0, 100) <= 70) return;
    // If the coin picks the racing kit but the car does not accept it, the drift kit is tried
    // instead. There is no fallback the other way.
    if (Draw(0, 2) == 0 && data.AddableKit(Kit::RacingKit)) {
        data.AddKit(Kit::RacingKit);
        data.currentWheelType = 1;
    } else if (data.AddableKit(Kit::DriftKit)) {
        data.AddKit(Kit::DriftKit);
        data.currentWheelType = 2;
    }
}

// `above` is the roll to beat out of 0 to 99: 20 gives the kit 79 times in 100, 40 gives it 59
// times.
void DrawAid(CarData& data, Kit kit, int above) {
    if (data.AddableKit(kit) && Draw(0, 100) > above) data.AddKit(kit);
}

// Fills `data` in place and appends to its panel lists without clearing them, so it needs a fresh
// copy of a catalogue entry, not a car already generated.
void Generate(const CarCreator& creator, CarData& data, Kind kind) {
    const bool likeAuction = kind == Kind::Auction || kind == Kind::DragRace;
    const bool luxury = kind == Kind::Luxury;

    // With the default range of 5,000 to 150,000, auction and drag race cars get 5,000 to 5,750
    // and rusty ones 120,000 to 150,000.
    const float mileage = likeAuction          ? Draw(creator.minMileage, 1.15f * creator.minMileage)
                          : kind == Kind::Rust ? Draw(.8f * creator.maxMileage, creator.maxMileage)
                                               : Draw(creator.minMileage, creator.maxMileage);
    const float fuel = kind == Kind::DragRace ? Draw(creator.maxFuel - 10, creator.maxFuel)
                       : kind == Kind::Rust   ? Draw(.1f * creator.minFuel, creator.minFuel)
                       : luxury               ? 100.f
                                              : Draw(creator.minFuel, creator.maxFuel);

    for (const Kit kit : data.exactlyKits) {
        data.AddKit(kit);
        // A kit the car comes with is also entered as addable, once, so the two lists agree.
        if (!KellHelper::IsInList(data.addableKits, kit)) data.addableKits.push_back(kit);
    }

    const auto [damage, paint] = DrawParts(creator, data, kind);
    const float damageAndPaint = damage + paint;

    if (!luxury) DrawPowerKits(data, kind);
    data.AddKit(Kit::DefaultKit);
    if (luxury) {
        data.AddKit(Kit::ABS);
        data.AddKit(Kit::Turbo);
    }
    // Must come before DrawWheelKit, which sets the wheel type only when it fits a kit.
    data.currentWheelType = 0;
    DrawWheelKit(data);
    if (!luxury) {
        DrawAid(data, Kit::ABS, 20);
        DrawAid(data, Kit::ESP, 40);
        DrawAid(data, Kit::TCS, 40);
    }

    // The end is left out of the draw, so 1 is added to let the newest model year come up.
    const int year = Draw(data.minYear, data.maxYear + 1);
    data.customerSellPrice =
        creator.GetAskingPrice(data.marketValue, data.minYear, data.maxYear, year, mileage, damageAndPaint);

    data.plateNumber = CarCreator::CreatePlateNumber();
    data.plateType = CarCreator::CreatePlateType();
    data.specialID = CarCreator::CreateSpecialID();

    data.mileage = mileage;
    data.year = year;
    data.gearType = luxury ? CarData::GearType::Manuel : static_cast<CarData::GearType>(Draw(0, 2));
    data.fuelValue = fuel;
    data.totalDamageValue = damageAndPaint;
    data.damageValue = damage;
    data.paintValue = paint;
    data.dirtyValue = luxury ? 0 : creator.GetRandomDirty();

    // One draw serves both axles, so the car starts out level.
    data.frontSuspension = data.rearSuspension = Draw(creator.minSuspension, creator.maxSuspension);

    if (kind == Kind::Rust) {
        data.smoothes = data.metallic = 0;
    } else if (luxury) {
        data.smoothes = 1;
        data.metallic = 0;
    } else {
        data.smoothes = KellHelper::GetRandomFloatByVector2(creator.randomSmoothes);
        data.metallic = KellHelper::GetRandomFloatByVector2(creator.randomMetallic);
    }

    data.wheelModelType = luxury ? luxuryWheelModel : Draw(0, creator.wheelModelCount);
    data.currentColorHex = data.factoryColorHex = luxury ? "FFFFFF" : creator.GetRandomColor();
    if (luxury) data.rareCar = true;
}

/// The kits that a lying seller may claim a car has.
constexpr Kit claimableKits[] = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Nos, Kit::Turbo};

std::vector<Kit> MissingKits(const CarData& data) {
    std::vector<Kit> missing;
    for (const Kit kit : claimableKits)
        if (!data.CheckHaveKit(kit)) missing.push_back(kit);
    return missing;
}

}  // namespace

// Each side is measured from the middle: for 5,000 to 150,000 the middle is 77,500, and 41,250
// gives -0.5. Values outside the range go past -1 or 1, as nothing is clamped. A car with a single
// model year gives 0 without dividing by the empty range.
float OffsetInRange(float current, float low, float high) {
    const float middle = (low + high) / 2;
    if (current > middle) return (current - middle) / (high - middle);
    if (current < middle) return (current - middle) / (middle - low);
    return 0;
}

float GetMultiplier(float min, float max, float current, float multiplier) {
    return OffsetInRange(current, min, max) * multiplier;
}

// Unlike OffsetInRange this runs from 0 at `min` to 1 at `max`; the two must differ.
float GetOffest(float min, float max, float current) { return (current - min) / (max - min); }

void CarCreator::CreateData(CarData& data) const { Generate(*this, data, Kind::Normal); }
void CarCreator::CreateAuctionData(CarData& data) const { Generate(*this, data, Kind::Auction); }
void CarCreator::CreateDragRaceData(CarData& data) const { Generate(*this, data, Kind::DragRace); }
void CarCreator::CreateRustData(CarData& data) const { Generate(*this, data, Kind::Rust); }
void CarCreator::CreateLuxuryCarData(CarData& data) const { Generate(*this, data, Kind::Luxury); }

float CarCreator::GetAskingPrice(float marketValue, int minYear, int maxYear, int year, float mileage,
                                 float damage) const {
    // At the default multiplier each factor moves the price by up to 15 % of the market value
    // within its range. For 10,000, the newest year, least mileage and no damage give 14,500; the
    // opposite ends, with 100 points, give 5,500. Points above 100 lower it further.
    const float byYear =
        OffsetInRange(static_cast<float>(year), static_cast<float>(minYear), static_cast<float>(maxYear));
    const float byMileage = OffsetInRange(mileage, minMileage, maxMileage);
    const float byDamage = OffsetInRange(damage, 0, 100);
    return marketValue +
           marketValue * 10 / 100 * (multiplier * byYear - multiplier * byMileage - multiplier * byDamage);
}

// `newData` must already be a copy of `oldData`: only the fields lied about are written. At most
// one kind of lie is told, drawn from those that this car makes possible.
void CarCreator::CreateLieData(const CarData& oldData, CarData& newData) const {
    enum Lie { HideDamage, LowerMileage, ClaimKits };
    std::vector<Lie> lies;
    if (!oldData.damagedParts.empty()) lies.push_back(HideDamage);
    if (oldData.mileage > 100'000) lies.push_back(LowerMileage);
    std::vector<Kit> missing = MissingKits(newData);
    if (!missing.empty()) lies.push_back(ClaimKits);

    if (!lies.empty()) {
        switch (KellHelper::GetRandomItemToList(lies)) {
            case ClaimKits: {
                const int claims = Draw(1, 3);
                for (int i = 0; i < claims && !missing.empty(); ++i) {
                    const auto kit = missing.begin() + Draw(0, static_cast<int>(missing.size()));
                    // The claim goes straight into the list without asking whether the car accepts
                    // the kit, and the wheel type stays as it was. Erasing it from `missing` keeps
                    // the second claim from repeating the first.
                    newData.currentKits.push_back(*kit);
                    missing.erase(kit);
                }
                break;
            }
            // 5 to 15 % comes off: 120,000 is shown as 102,000 to 114,000.
            case LowerMileage: newData.mileage = oldData.mileage - Draw(.05f, .15f) * oldData.mileage; break;
            case HideDamage: {
                const int hidden = Draw(1, 3);
                for (int i = 0; i < hidden && !newData.damagedParts.empty(); ++i) {
                    KellHelper::RemoveRandomItemToList(newData.damagedParts);
                    newData.damageValue -= pointsPerPart;
                }
                break;
            }
        }
    }
    // The price rises by 8 to 12 % even when no lie was possible: 10,000 becomes 10,800 to 11,200.
    newData.customerSellPrice = oldData.customerSellPrice + Draw(.08f, .12f) * oldData.customerSellPrice;
}

CarCreator::SellPriceInformation CarCreator::CreateSellPriceInformation(const CarData& carData, float) const {
    // Modifications and 5 %, the market value and 40 %, less 15 for each point of damage or paint and 5 % of that.
    const double basis = 1.05 * carData.modifiedIncurred + 1.4 * carData.marketValue - 14.25 * carData.damageValue -
                         14.25 * carData.paintValue;
    const auto band = [basis](double least, double most) {
        return Vec2{static_cast<float>(least * basis), static_cast<float>(most * basis)};
    };
    // Neighbouring bands share an edge, so there are no gaps from .70 to 1.30. A basis of 10,000
    // gives an average band of 9,300 to 10,700.
    return {.veryLowPrice = band(.70, .85),
            .lowPrice = band(.85, .93),
            .averagePrice = band(.93, 1.07),
            .highPrice = band(1.07, 1.15),
            .veryHighPrice = band(1.15, 1.30)};
}

std::optional<CarData> CarCreator::GetLoadData(const CarSaveDatas& carSaveData) const {
    // A missing catalogue is treated like an unknown name: a warning and no record, so the caller
    // must test the result.
    if (const CarData* entry = carsData ? carsData->GetCarByName(carSaveData.name) : nullptr)
        return entry->Load(carSaveData);
    Log::Warning("car creator datayı bulamadi: {}", carSaveData.name);
    return std::nullopt;
}

std::string CarCreator::GetRandomColor() const {
    // White stands in when no colours are set, so the random pick never meets an empty list.
    if (colors.empty()) return "FFFFFF";
    return KellHelper::GetHexByColor(KellHelper::GetRandomItemToList(colors));
}

std::string CarCreator::CreatePlateNumber() { return RandomCode(plateLength, plateLetters); }
int CarCreator::CreatePlateType() { return Draw(0, 14); }
std::string CarCreator::CreateSpecialID() { return RandomCode(specialIDLength, specialIDLetters); }

float CarCreator::GetRandomDirty() const {
    // By default 6 cars in 10 are clean; the rest split evenly between 30 to 65 and 65 to 100.
    if (KellHelper::GetBoolByRandom01(clearDirtRange)) return 0;
    const float middle = (minDirty + maxDirty) / 2;
    return KellHelper::GetBoolByRandom01(goodDirtyRange) ? Draw(minDirty, middle) : Draw(middle, maxDirty);
}

float CarCreator::CreateBestSellPrice(const CarData& data) const {
    const float byMileage = OffsetInRange(data.mileage, minMileage, maxMileage);
    // The range is twice that of the asking price, so 100 points are neutral here, while there
    // they cost the full 15 %.
    const float byDamage = OffsetInRange(data.totalDamageValue, 0, 200);
    const float byYear = OffsetInRange(static_cast<float>(data.year), static_cast<float>(data.minYear),
                                       static_cast<float>(data.maxYear));
    return data.marketValue +
           data.marketValue * 10 / 100 * (multiplier * -byMileage - multiplier * byDamage + multiplier * byYear);
}

std::optional<CarData::CarDataLoadItem> CarCreator::GetLoadItem(std::string_view name) const {
    if (const CarData* entry = carsData ? carsData->GetCarByName(name) : nullptr)
        return CarData::CarDataLoadItem{entry->engineSounds, entry->hornClip, entry->prefabAddress};
    Log::Warning("data not found! {}", name);
    return std::nullopt;
}

// The copies that the generator finishes.

namespace {

CarData Generated(const CarData& entry, void (CarCreator::*make)(CarData&) const) {
    CarData copy = CarData::CreateCopyData(entry);
    // An entry without a creator comes back as a plain copy, with nothing drawn.
    if (entry.carCreator) (entry.carCreator->*make)(copy);
    return copy;
}

void GiveSkin(CarData& copy) {
    // Without a skin database the skin id stays as the copy had it.
    if (copy.carCreator && copy.carCreator->skinDataBase)
        copy.skinID = copy.carCreator->skinDataBase->GetRandomSkinID();
}

}  // namespace

CarData CarData::CreateBuyableData(const CarData& data) { return Generated(data, &CarCreator::CreateData); }

CarData CarData::CreateSkinData(const CarData& data) {
    CarData copy = Generated(data, &CarCreator::CreateData);
    GiveSkin(copy);
    return copy;
}

CarData CarData::CreateLuxurySkinData(const CarData& data) {
    CarData copy = Generated(data, &CarCreator::CreateLuxuryCarData);
    GiveSkin(copy);
    return copy;
}

CarData CarData::CreateAuctionData(const CarData& data) { return Generated(data, &CarCreator::CreateAuctionData); }
// Daily cars are drawn as auction cars: low mileage and at most two marked panels.
CarData CarData::CreateDailyData(const CarData& data) { return Generated(data, &CarCreator::CreateAuctionData); }
CarData CarData::CreateDragRaceData(const CarData& data) { return Generated(data, &CarCreator::CreateDragRaceData); }
CarData CarData::CreateRustData(const CarData& data) { return Generated(data, &CarCreator::CreateRustData); }
CarData CarData::CreateJunkData(const CarData& data) { return Generated(data, &CarCreator::CreateData); }
// Nothing is falsified here: this is an ordinary seller's car, and the lie itself is made by the
// CarCreator method of the same name.
CarData CarData::CreateLieData(const CarData& data) { return Generated(data, &CarCreator::CreateData); }

}  // namespace forecourt
