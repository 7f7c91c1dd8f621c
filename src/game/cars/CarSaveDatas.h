#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Car;

/// How one owned car is kept in the saved game. Stored games depend on these keys and on their order.
struct CarSaveDatas {
    /// The brand, a space and the model: it finds the catalogue entry again.
    std::string name;
    Vec3 pos;
    /// Euler angles in degrees.
    Vec3 rot;
    float mileage = 0;
    int year = 0;
    CarData::GearType gearType = CarData::GearType::Manuel;
    float damageValue = 0, paintValue = 0, dirtyValue = 0, fuelValue = 0;
    float expenseIncurred = 0, modifiedIncurred = 0;
    std::vector<CarPart> damagedParts, paintedParts;
    float customerSellPrice = 0, buyPrice = 0;
    /// Above 0: the car was posted for sale.
    float sellPrice = 0;
    std::string currentColorHex, factoryColorHex, headLightColorHex;
    float frontSuspension = 0, rearSuspension = 0;
    float smoothes = 0, metallic = 0;
    std::vector<CarData::CarKit> exactlyKits, addableKits, currentKits;
    int currentWheelType = 0, wheelModelType = 0;
    std::string plateNumber;
    int plateType = 0;
    std::string postName;

    /// A new record of the car as it stands.
    static CarSaveDatas GetSave(const Car& car);

    void Fields(auto& field) {
        field("name", name);
        field("pos", pos);
        field("rot", rot);
        field("mileage", mileage);
        field("year", year);
        field("gearType", gearType);
        field("damageValue", damageValue);
        field("paintValue", paintValue);
        field("dirtyValue", dirtyValue);
        field("fuelValue", fuelValue);
        field("expenseIncurred", expenseIncurred);
        field("modifiedIncurred", modifiedIncurred);
        field("damagedParts", damagedParts);
        field("paintedParts", paintedParts);
        field("customerSellPrice", customerSellPrice);
        field("buyPrice", buyPrice);
        field("sellPrice", sellPrice);
        field("currentColorHex", currentColorHex);
        field("factoryColorHex", factoryColorHex);
        field("headLightColorHex", headLightColorHex);
        field("frontSuspension", frontSuspension);
        field("rearSuspension", rearSuspension);
        field("smoothes", smoothes);
        field("metallic", metallic);
        field("exactlyKits", exactlyKits);
        field("addableKits", addableKits);
        field("currentKits", currentKits);
        field("currentWheelType", currentWheelType);
        field("wheelModelType", wheelModelType);
        field("plateNumber", plateNumber);
        field("plateType", plateType);
        field("postName", postName);
    }
};

}  // namespace forecourt
