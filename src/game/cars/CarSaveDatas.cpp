/*
 * Copies a car's record and its place in the scene into a plain value for the saved game. The
 * result holds its own strings and lists, so later changes to the car do not reach it.
 */
#include "game/cars/CarSaveDatas.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"

namespace forecourt {

CarSaveDatas CarSaveDatas::GetSave(const Car& car) {
    const CarData& data = car.carData;
    // When a resting place is set, position and rotation both come from that node instead of the
    // car's own, so the two belong together.
    const Node& node = car.restingPlace ? *car.restingPlace : car.GetNode();
    // Designated initialisers must follow the order in which the struct declares its members. One
    // left out here compiles and is saved with its default, so a new field belongs in this list as
    // well as in `Fields`.
    return {
        .name = data.GetName(),
        .pos = node.Position(),
        .rot = node.EulerAngles(),
        .mileage = data.mileage,
        .year = data.year,
        .gearType = data.gearType,
        .damageValue = data.damageValue,
        .paintValue = data.paintValue,
        .dirtyValue = data.dirtyValue,
        .fuelValue = data.fuelValue,
        .expenseIncurred = data.expenseIncurred,
        .modifiedIncurred = data.modifiedIncurred,
        .damagedParts = data.damagedParts,
        .paintedParts = data.paintedParts,
        .customerSellPrice = data.customerSellPrice,
        .buyPrice = data.buyPrice,
        .sellPrice = data.sellPrice,
        .currentColorHex = data.currentColorHex,
        .factoryColorHex = data.factoryColorHex,
        .headLightColorHex = data.headLightColorHex,
        .frontSuspension = data.frontSuspension,
        .rearSuspension = data.rearSuspension,
        .smoothes = data.smoothes,
        .metallic = data.metallic,
        .exactlyKits = data.exactlyKits,
        .addableKits = data.addableKits,
        .currentKits = data.currentKits,
        .currentWheelType = data.currentWheelType,
        .wheelModelType = data.wheelModelType,
        .plateNumber = data.plateNumber,
        .plateType = data.plateType,
        .postName = data.postName,
    };
}

}  // namespace forecourt
