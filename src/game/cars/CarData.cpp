/*
 * Makes copies of a car's record, rebuilds it from a saved game and answers questions about its
 * price, kits, dents and readiness to start. Load joins two sources: the catalogue entry gives
 * what belongs to the model, the save what belongs to this one car, and the helpers drop or
 * replace saved values out of range. Dents added here change only the record and raise a notice;
 * whoever adds one has to refresh the car's panels.
 */
#include "game/cars/CarData.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr int plateStyleCount = 14, wheelTypeCount = 3;
constexpr float partNoticeSeconds = 3;

// Builds the endings of localization keys from enum names. The lambda takes an unsigned char
// because std::tolower is undefined for the negative values that a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Leans on the order of the enum: a kit added after MusicSet would be dropped from every loaded
// car until this bound moves with it.
bool IsKnown(CarData::CarKit kit) { return kit > CarData::CarKit::None && kit <= CarData::CarKit::MusicSet; }
bool IsKnown(const CarPart& part) {
    return part.id > CarPartID::None && static_cast<int>(part.id) < carPartCount && part.state >= CarPartState::None &&
           part.state <= CarPartState::Painted;
}

/// What a saved game holds may be out of date or tampered with: what this version cannot show is left out.
template <class T>
std::vector<T> Known(const std::vector<T>& saved) {
    std::vector<T> known;
    std::ranges::copy_if(saved, std::back_inserter(known), [](const T& item) { return IsKnown(item); });
    return known;
}

// A value out of range becomes 0, the default, not the nearest valid one: with 14 plate styles, 13
// stays and 14 turns into 0.
int Within(int value, int count) { return value >= 0 && value < count ? value : 0; }

/// Wear, fuel, money and distance are never below nothing: a negative one would pay the player for a repair or a sale.
float NoneBelowZero(float stored) { return std::max(stored, 0.f); }

// The panel's own name is translated first and then put into the translated message.
void NotifyDamaged(std::string_view key, std::string_view partKey) {
    EventManager::Get().NewNotification(Localization::Get(key, Localization::Get(partKey)), partNoticeSeconds);
}

}  // namespace

CarData CarData::CreateCopyData(const CarData& data) {
    CarData copy = data;
    copy.carSeller = nullptr;
    copy.icons.clear();
    // Cleared together with isLastStart below: a start check remembered as passed would otherwise
    // hold for a copy that has no parts.
    copy.currentParts.clear();
    copy.rareCar = false;
    copy.isLastStart = false;
    return copy;
}

CarData CarData::Load(const CarSaveDatas& save) const {
    // Starts from a blank record, not from a copy of the entry. A field that is not set below
    // falls back to its default on every load, as the photos, the current parts and the inspection
    // code do, so a new field that has to last needs a line here.
    CarData car;
    car.id = id;
    car.carCreator = carCreator;
    car.level = level;
    car.brand = brand;
    car.model = model;
    car.marketValue = marketValue;
    car.gearCount = gearCount;
    car.maxSpeed = maxSpeed;
    car.brakeTorque = brakeTorque;
    car.gearShiftUp = gearShiftUp;
    car.gearShiftDown = gearShiftDown;
    car.maxEngineTorque = maxEngineTorque;
    car.maxEngineTorqueRPM = maxEngineTorqueRPM;
    car.lowRPM = lowRPM;
    car.maxRPM = maxRPM;
    car.fuelConsumptionRate = fuelConsumptionRate;
    car.wheelType = wheelType;
    car.useExhaustFlame = useExhaustFlame;
    car.engineSounds = engineSounds;
    car.hornClip = hornClip;
    car.minYear = minYear;
    car.maxYear = maxYear;
    car.prefabAddress = prefabAddress;

    car.mileage = NoneBelowZero(save.mileage);
    car.year = save.year;
    // Anything but Automatic, even a number outside the enum, is read as Manuel.
    car.gearType = save.gearType == GearType::Automatic ? GearType::Automatic : GearType::Manuel;
    car.damageValue = NoneBelowZero(save.damageValue);
    car.paintValue = NoneBelowZero(save.paintValue);
    car.dirtyValue = NoneBelowZero(save.dirtyValue);
    car.fuelValue = NoneBelowZero(save.fuelValue);
    car.expenseIncurred = NoneBelowZero(save.expenseIncurred);
    car.modifiedIncurred = NoneBelowZero(save.modifiedIncurred);
    car.customerSellPrice = NoneBelowZero(save.customerSellPrice);
    car.buyPrice = NoneBelowZero(save.buyPrice);
    car.sellPrice = NoneBelowZero(save.sellPrice);
    car.currentColorHex = save.currentColorHex;
    car.factoryColorHex = save.factoryColorHex;
    // A car saved before it had a headlight colour takes its model's.
    car.headLightColorHex = save.headLightColorHex.empty() ? headLightColorHex : save.headLightColorHex;
    car.frontSuspension = save.frontSuspension;
    car.rearSuspension = save.rearSuspension;
    car.smoothes = save.smoothes;
    car.metallic = save.metallic;
    car.currentWheelType = Within(save.currentWheelType, wheelTypeCount);
    // Without a creator the count is 1, which leaves 0 as the only wheel model.
    car.wheelModelType = Within(save.wheelModelType, carCreator ? carCreator->wheelModelCount : 1);
    car.plateNumber = save.plateNumber;
    car.plateType = Within(save.plateType, plateStyleCount);
    car.postName = save.postName;
    car.damagedParts = Known(save.damagedParts);
    car.paintedParts = Known(save.paintedParts);
    car.exactlyKits = Known(save.exactlyKits);
    car.addableKits = Known(save.addableKits);
    car.currentKits = Known(save.currentKits);
    // The total is not taken from the save but added up again, so it has to follow the damage and
    // paint values.
    car.UpdateTotalDamageValue();
    return car;
}

std::string CarData::GetName() const { return fmt::format("{} {}", NameOf(brand), model); }
std::string CarData::GetMileage() const { return KellHelper::GetFormat(mileage); }
std::string CarData::GetMarketValue() const { return KellHelper::GetFormatWithDollar(marketValue); }
std::string CarData::GetBuyPrice() const { return KellHelper::GetFormatWithDollar(buyPrice); }
std::string CarData::GetSellPrice() const { return KellHelper::GetFormatWithDollar(sellPrice); }
std::string CarData::GetCustomerSellPrice() const { return KellHelper::GetFormatWithDollar(customerSellPrice); }

// Asks whether the kit can still be fitted: the model takes it and this car lacks it.
// AddableKitForTuning asks only the first half, so it stays true for a kit already on the car.
bool CarData::AddableKit(CarKit kit) const { return AddableKitForTuning(kit) && !CheckHaveKit(kit); }
bool CarData::AddableKitForTuning(CarKit kit) const { return KellHelper::IsInList(addableKits, kit); }
bool CarData::CheckHaveKit(CarKit kit) const { return KellHelper::IsInList(currentKits, kit); }
// Adding a kit twice changes nothing. Whether the model can carry it is for the caller to ask.
void CarData::AddKit(CarKit kit) {
    if (!CheckHaveKit(kit)) currentKits.push_back(kit);
}

// Gathers every point that speaks for the car, then draws one of them. A car with a mileage of
// 60,000, 30 points of damage and two kits can be praised for its mileage or its kits, not for its
// damage.
CarData::CarDataItem CarData::GetGoodPart() const {
    std::vector<CarDataItem> good;
    if (mileage < 75'000) good.push_back(CarDataItem::Mileage);
    if (damageValue < 25) good.push_back(CarDataItem::Damage);
    if (currentKits.size() > 1) good.push_back(CarDataItem::Kit);
    return good.empty() ? CarDataItem::None : KellHelper::GetRandomItemToList(good);
}

std::string CarData::GetDataValue(CarDataItem item) const {
    const auto kitSign = [&](CarKit kit) { return std::string(CheckHaveKit(kit) ? "+" : "-"); };
    switch (item) {
        case CarDataItem::Mileage: return GetMileage();
        case CarDataItem::Year: return std::to_string(year);
        case CarDataItem::Gear: return std::string(NameOf(gearType));
        // Cut, not rounded: 24.9 reads 24.
        case CarDataItem::Damage: return std::to_string(static_cast<int>(damageValue));
        case CarDataItem::Paint: return std::to_string(static_cast<int>(paintValue));
        case CarDataItem::ABS: return kitSign(CarKit::ABS);
        case CarDataItem::TCS: return kitSign(CarKit::TCS);
        case CarDataItem::ESP: return kitSign(CarKit::ESP);
        case CarDataItem::DefaultKit: return kitSign(CarKit::DefaultKit);
        case CarDataItem::RacingKit: return kitSign(CarKit::RacingKit);
        case CarDataItem::DriftKit: return kitSign(CarKit::DriftKit);
        case CarDataItem::Turbo: return kitSign(CarKit::Turbo);
        case CarDataItem::NoS: return kitSign(CarKit::Nos);
        default: return "no have data!";
    }
}

void CarData::UpdateIcons() { KellHelper::RemoveNullToList(icons); }

// Not const, because it first drops photos that are gone; the front one is then sure to exist if
// the list is not empty.
std::shared_ptr<Texture> CarData::GetCarIcon() {
    UpdateIcons();
    return icons.empty() ? nullptr : icons.front();
}

void CarData::AddDamagedPart(CarPartID part) {
    // One entry for each panel: CarDamageManager measures the length of this list against the
    // damage points. The namespace is spelled out because CarPart alone means the nested enum
    // here.
    if (KellHelper::IsInList(damagedParts, part, &forecourt::CarPart::id)) return;
    damagedParts.push_back({part, CarPartState::Changed});
    NotifyDamaged("car_partWasDamaged", "carPart_" + Lower(NameOf(part)));
}

// Dents a panel of those the model lists as damageable and that are still whole. The damage points
// do not change.
void CarData::AddRandomDamageablePart() {
    if (!carCreator) return;
    std::vector<CarPartID> whole;
    std::ranges::copy_if(carCreator->carDamagableParts, std::back_inserter(whole), [&](CarPartID part) {
        return !KellHelper::IsInList(damagedParts, part, &forecourt::CarPart::id);
    });
    // The first of them is never drawn, so with fewer than two there is nothing to draw.
    if (whole.size() < 2) return;
    // The upper bound is left out, so with four whole panels this draws index 1, 2 or 3.
    const CarPartID part = whole[Random().Range(1, static_cast<int>(whole.size()))];
    damagedParts.push_back({part, CarPartState::Changed});
    NotifyDamaged("car_part_damaged", "car_" + Lower(NameOf(part)));
}

bool CarData::IsHavePart(CarPart part) const { return KellHelper::IsInList(currentParts, part); }

bool CarData::IsCarStartable() {
    // A passed check is remembered, and later calls no longer look at the parts. A failed one is
    // not, so the next call checks again.
    if (isLastStart) return true;
    Log::Info("Toplam parca sayisi : {}", currentParts.size());
    // A car with no parts at all does not start, even if its model requires none.
    if (currentParts.empty() || !carCreator) return false;
    for (const CarPart part : carCreator->requiredPartsToStartCar) {
        if (!IsHavePart(part)) {
            Log::Info("{}", KellHelper::Bold(KellHelper::Color(fmt::format("{} eksik!", NameOf(part)), "red")));
            return false;
        }
    }
    // Assigns and returns in one step: this is where the passed check is stored.
    return isLastStart = true;
}

}  // namespace forecourt
