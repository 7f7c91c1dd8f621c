#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarPart.h"
#include "kits/vehicle/WheelDrive.h"

namespace forecourt {

class AudioClip;
class CarBuyingArea;
class CarCreator;
class Texture;
struct CarEngineSoundLibrary;
struct CarSaveDatas;

/// The record of one car. A catalogue entry is one, shared and never changed; every car in the world holds its own
/// copy, which damage, dirt, the workshops and trading change for the rest of its life.
struct CarData {
    enum class CarLevel { None, High, Mid, Low, VeryLow };
    enum class GearType { Manuel, Automatic };
    enum class CarKit { None, DefaultKit, DriftKit, RacingKit, ABS, TCS, ESP, Nos, Turbo, MusicSet };
    /// The facts that a seller, a buyer or the inspection report can talk about.
    enum class CarDataItem {
        None,
        Kit,
        Name,
        Mileage,
        Year,
        Gear,
        Damage,
        Paint,
        ABS,
        TCS,
        ESP,
        DefaultKit,
        RacingKit,
        DriftKit,
        Turbo,
        NoS
    };
    /// The mechanical parts of the start check.
    enum class CarPart { Bla0, Bla1, Bla2, Bla3, Bla4, Bla5 };
    /// Their names are shown, and are part of every car's name and so of every saved car.
    enum class CarBrand {
        None,
        Pejot,
        Delivery,
        Rissan,
        Saz,
        Ctroaen,
        Rada,
        Tesra,
        Yotaya,
        Rongqi,
        Lord,
        Doge,
        Nercedes,
        NG5,
        BMM,
        Volksgan,
        Koda,
        Aoudi,
        Honrda,
        Kiya,
        Unday,
        Fiyat,
        Buck,
        Lamrgoni,
        Lerrari,
        Chevlet,
        Porch,
        Tofask,
        Mizda,
        Naklaram,
        Bagtati,
        Rool
    };
    /// The sounds and the template of a catalogue entry.
    struct CarDataLoadItem {
        std::shared_ptr<const CarEngineSoundLibrary> engineSounds;
        std::shared_ptr<const AudioClip> hornClip;
        std::string carPrefabAddress;
    };

    const CarCreator* carCreator = nullptr;
    /// Who is offering the car to the player; never copied.
    Ref<CarBuyingArea> carSeller;
    int id = 0;
    CarLevel level = CarLevel::None;
    CarBrand brand = CarBrand::None;
    std::string model;
    /// The photos of its sale post; not saved.
    std::vector<std::shared_ptr<Texture>> icons;
    float marketValue = 0;
    /// Driving does not change it.
    float mileage = 0;
    int year = 0;
    /// Talked about, not driven with.
    GearType gearType = GearType::Manuel;
    float totalDamageValue = 0;
    /// 0 to 100.
    float damageValue = 0, paintValue = 0;
    /// 0 to 100.
    float dirtyValue = 0;
    /// 0 to 100. Fuel burnt while driving is not written back.
    float fuelValue = 0;
    /// What the player has spent on it in the workshops.
    float expenseIncurred = 0;
    float modifiedIncurred = 0;
    std::vector<forecourt::CarPart> damagedParts, paintedParts;
    /// A seller's asking price.
    float customerSellPrice = 0;
    float buyPrice = 0;
    /// Above 0 exactly while it is posted for sale.
    float sellPrice = 0;
    /// Six hexadecimal digits, RRGGBB.
    std::string currentColorHex, factoryColorHex, headLightColorHex;
    float frontSuspension = 0, rearSuspension = 0;
    /// The polish, 0 to 1.
    float smoothes = 0, metallic = 0;
    /// What every copy of the model has, what it can carry, and what this one has.
    std::vector<CarKit> exactlyKits, addableKits, currentKits;
    /// 0 default, 1 racing, 2 drift: follows the wheel kit.
    int currentWheelType = 0;
    int wheelModelType = 0;
    std::string plateNumber;
    /// 0 to 13.
    int plateType = 0;
    std::string postName;
    std::vector<CarPart> currentParts;

    // Engine values, which always come from the catalogue.

    int gearCount = 5;
    float maxSpeed = 250;
    float brakeTorque = 2000;
    float gearShiftUp = 6500, gearShiftDown = 3500;
    float maxEngineTorque = 300, maxEngineTorqueRPM = 5500;
    float lowRPM = 1000, maxRPM = 7000;

    std::string skinID;
    float skinFloat = 0;
    float fuelConsumptionRate = .1f;
    WheelDrive wheelType = WheelDrive::RWD;
    bool useExhaustFlame = true;
    std::shared_ptr<const CarEngineSoundLibrary> engineSounds;
    std::shared_ptr<const AudioClip> hornClip;
    /// The code that the player types to order an inspection report.
    std::string specialID;
    int minYear = 2004, maxYear = 2023;
    /// Names the car's template.
    std::string prefabAddress;
    /// The luxury reward car; never copied.
    bool rareCar = false;
    bool isLastStart = false;

    // Copies of a catalogue entry

    static CarData CreateCopyData(const CarData& data);
    static CarData CreateBuyableData(const CarData& data);
    static CarData CreateSkinData(const CarData& data);
    static CarData CreateLuxurySkinData(const CarData& data);
    static CarData CreateAuctionData(const CarData& data);
    static CarData CreateDailyData(const CarData& data);
    static CarData CreateDragRaceData(const CarData& data);
    static CarData CreateRustData(const CarData& data);
    static CarData CreateJunkData(const CarData& data);
    static CarData CreateLieData(const CarData& data);
    /// Called on the catalogue entry that the record names.
    CarData Load(const CarSaveDatas& carSaveData) const;

    // Questions and small changes

    /// The brand, a space and the model: how saved cars find their entry.
    std::string GetName() const;
    std::string GetMileage() const;
    std::string GetMarketValue() const;
    std::string GetBuyPrice() const;
    std::string GetSellPrice() const;
    std::string GetCustomerSellPrice() const;
    bool AddableKit(CarKit kit) const;
    bool AddableKitForTuning(CarKit kit) const;
    bool CheckHaveKit(CarKit kit) const;
    void AddKit(CarKit kit);
    /// Something to praise, or None.
    CarDataItem GetGoodPart() const;
    std::string GetDataValue(CarDataItem item) const;
    void UpdateIcons();
    std::shared_ptr<Texture> GetCarIcon();
    void UpdateTotalDamageValue() { totalDamageValue = damageValue + paintValue; }
    void AddDamagedPart(CarPartID id);
    void AddRandomDamageablePart();
    /// x smoothness, y metallic.
    Vec2 GetPolishData() const { return {smoothes, metallic}; }
    void SetPolishData(Vec2 polish) { smoothes = polish.x, metallic = polish.y; }
    bool IsHavePart(CarPart part) const;
    bool IsCarStartable();
};

}  // namespace forecourt
