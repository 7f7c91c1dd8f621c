/*
 * Checks what a car record keeps when it is saved, loaded or copied. Stored turns a car into a
 * save, writes it as text and reads it back; the tests then damage that save or leave it alone,
 * and hand it to the catalogue's creator, which finds the model by name and rebuilds the car.
 * Values belonging to the model come from the catalogue, the condition of the single car from the
 * save. The last two tests leave saving aside and look at adding damage and at copying.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/system/Json.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

/// What the saved game would keep of a car, written out and read back as a player's file is.
CarSaveDatas Stored(const CarData& car) {
    // Designated initialisers must follow the order in which the struct declares its members. What
    // is not listed, such as the total damage or the skin code, is not passed on to the save.
    const CarSaveDatas save{.name = car.GetName(),
                            .mileage = car.mileage,
                            .year = car.year,
                            .gearType = car.gearType,
                            .damageValue = car.damageValue,
                            .paintValue = car.paintValue,
                            .dirtyValue = car.dirtyValue,
                            .fuelValue = car.fuelValue,
                            .expenseIncurred = car.expenseIncurred,
                            .modifiedIncurred = car.modifiedIncurred,
                            .damagedParts = car.damagedParts,
                            .paintedParts = car.paintedParts,
                            .customerSellPrice = car.customerSellPrice,
                            .buyPrice = car.buyPrice,
                            .sellPrice = car.sellPrice,
                            .currentColorHex = car.currentColorHex,
                            .factoryColorHex = car.factoryColorHex,
                            .headLightColorHex = car.headLightColorHex,
                            .frontSuspension = car.frontSuspension,
                            .rearSuspension = car.rearSuspension,
                            .smoothes = car.smoothes,
                            .metallic = car.metallic,
                            .exactlyKits = car.exactlyKits,
                            .addableKits = car.addableKits,
                            .currentKits = car.currentKits,
                            .currentWheelType = car.currentWheelType,
                            .wheelModelType = car.wheelModelType,
                            .plateNumber = car.plateNumber,
                            .plateType = car.plateType,
                            .postName = car.postName};
    return *ParseRecord<CarSaveDatas>(WriteRecord(save));
}

// Sets every kind of value on one car: some that are saved, some that are worked out again, some
// that come from the catalogue and some that are dropped.
TEST(SavedCar, KeepsItsConditionMoneyAndLookButNotItsSkinCodeOrMark) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    const CarData& entry = *catalogue.LuxuryCars.at(0);
    CarData car = CarData::CreateLuxurySkinData(entry);
    // Both marks must be present before saving, or finding them gone after loading would prove
    // nothing.
    ASSERT_TRUE(car.rareCar);
    ASSERT_FALSE(car.skinID.empty());
    car.damagedParts = {{CarPartID::Hood, CarPartState::Changed}};
    car.paintedParts = {{CarPartID::Roof, CarPartState::Painted}};
    // The total of 3 disagrees with 12 + 17 and is not part of the save, so the 29 expected below
    // can only come from adding the two again.
    car.damageValue = 12, car.paintValue = 17, car.totalDamageValue = 3;
    car.expenseIncurred = 450, car.buyPrice = 90'000, car.sellPrice = 120'000;
    car.headLightColorHex = "FFE0A0", car.postName = "Like new";
    // Neither this nor the speed below is saved. The first must come back as 0, the second as the
    // model's own value.
    car.skinFloat = .5f;
    car.maxSpeed = 1;

    CarSaveDatas save = Stored(car);
    const std::optional<CarData> loaded = catalogue.carCreator.GetLoadData(save);
    ASSERT_TRUE(loaded);
    const CarData& back = *loaded;
    // Comparing the two texts checks all saved fields at once, including those this test does not
    // set.
    EXPECT_EQ(WriteRecord(Stored(back)), WriteRecord(save));
    EXPECT_EQ(back.totalDamageValue, 29) << "damage and paint again, whatever was kept";
    EXPECT_EQ(back.maxSpeed, entry.maxSpeed) << "engine values come from the catalogue";
    EXPECT_EQ(back.carCreator, &catalogue.carCreator);
    EXPECT_TRUE(back.specialID.empty());
    EXPECT_TRUE(back.skinID.empty());
    EXPECT_EQ(back.skinFloat, 0);
    EXPECT_FALSE(back.rareCar);
}

// Edits the written text itself, because the out-of-range numbers have to arrive the way a file
// would bring them.
TEST(SavedCar, WhatThisVersionCannotShowIsLeftOutAndTheCarStillLoads) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    CarData car = CarData::CreateBuyableData(catalogue.GetRandomLowCar());
    // The list must not be empty, as the entries put in front of it below end with a comma.
    car.damagedParts = {{CarPartID::Roof, CarPartState::Changed}};
    const CarSaveDatas save = Stored(car);
    std::string text = WriteRecord(save);
    // A missing key fails the test instead of leaving the text unchanged. The ASSERT returns from
    // this lambda only, which is why the lambda returns nothing.
    const auto replace = [&](std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Plate types run from 0 to 13, so 14 is the first one out of range. It, the negative wheel
    // model and the unknown wheel type must all fall back to 0.
    replace(fmt::format(R"("plateType":{})", save.plateType), R"("plateType":14)");
    replace(fmt::format(R"("wheelModelType":{})", save.wheelModelType), R"("wheelModelType":-2)");
    replace(fmt::format(R"("currentWheelType":{})", save.currentWheelType), R"("currentWheelType":7)");
    replace(R"("currentKits":[)", R"("currentKits":[42,)");
    // Of the two panels put in front, 99 is unknown and 12 is the hood. The list therefore grows
    // by one, and the hood comes first because the order is kept.
    replace(R"("damagedParts":[)", R"("damagedParts":[{"id":99,"state":2},{"id":12,"state":2},)");

    const std::optional<CarData> loaded = catalogue.carCreator.GetLoadData(*ParseRecord<CarSaveDatas>(text));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->plateType, 0);
    EXPECT_EQ(loaded->wheelModelType, 0);
    EXPECT_EQ(loaded->currentWheelType, 0);
    // Only the unknown kit 42 is dropped; its neighbours stay as they were.
    EXPECT_EQ(loaded->currentKits, save.currentKits);
    ASSERT_EQ(loaded->damagedParts.size(), save.damagedParts.size() + 1);
    EXPECT_EQ(loaded->damagedParts.front().id, CarPartID::Hood);
}

// Each amount is set far below zero and must load as exactly 0, and so must the total made from
// two of them.
TEST(SavedCar, NoWearMoneyOrDistanceIsReadAsBelowNothing) {
    Rig rig;
    CarSaveDatas save = Stored(CarData::CreateBuyableData(CarsData::Get().GetRandomMidCar()));
    // Pointers to members let one loop set the fields and another check them. A new amount in the
    // save is covered only once it is listed here.
    float CarSaveDatas::* const amounts[] = {&CarSaveDatas::mileage,          &CarSaveDatas::damageValue,
                                             &CarSaveDatas::paintValue,       &CarSaveDatas::dirtyValue,
                                             &CarSaveDatas::fuelValue,        &CarSaveDatas::expenseIncurred,
                                             &CarSaveDatas::modifiedIncurred, &CarSaveDatas::customerSellPrice,
                                             &CarSaveDatas::buyPrice,         &CarSaveDatas::sellPrice};
    for (float CarSaveDatas::* amount : amounts) save.*amount = -3e38f;
    // Has to come after the loop, which would overwrite it. The save then holds a small negative
    // amount beside the huge ones.
    save.damageValue = -40;
    const std::optional<CarData> loaded = CarsData::Get().carCreator.GetLoadData(save);
    ASSERT_TRUE(loaded);
    const CarSaveDatas back = Stored(*loaded);
    for (float CarSaveDatas::* amount : amounts) EXPECT_EQ(back.*amount, 0);
    EXPECT_EQ(loaded->totalDamageValue, 0);
}

// An unknown name gives an empty result and a log entry naming the model, so the loss of the car
// can be traced.
TEST(SavedCar, OfAModelTheCatalogueDoesNotKnowGivesNoRecord) {
    Rig rig;
    CarSaveDatas save = Stored(CarData::CreateBuyableData(CarsData::Get().GetRandomMidCar()));
    save.name = "Rada Nothing";
    EXPECT_FALSE(CarsData::Get().carCreator.GetLoadData(save));
    EXPECT_TRUE(rig.HasLogged("Rada Nothing"));
}

// Of three panels the first is out of bounds, which leaves two to draw. The first call finds three
// whole panels, the second finds two, and the third finds only the body and must do nothing.
TEST(CarRecord, ARandomDentNeedsTwoWholePanelsAndNeverTakesTheFirst) {
    Rig rig;
    CarCreator creator;
    creator.carDamagableParts = {CarPartID::Body, CarPartID::Hood, CarPartID::Roof};
    CarData car;
    car.carCreator = &creator;
    int notices = 0;
    // Takes any arguments, since only the number of notices matters.
    const Subscription hearing = EventManager::Get().NewNotification.Subscribe([&](auto&&...) { ++notices; });

    car.AddRandomDamageablePart();
    car.AddRandomDamageablePart();
    ASSERT_EQ(car.damagedParts.size(), 2u);
    for (const CarPart& part : car.damagedParts) {
        EXPECT_NE(part.id, CarPartID::Body);
        EXPECT_EQ(part.state, CarPartState::Changed);
    }
    EXPECT_NE(car.damagedParts[0].id, car.damagedParts[1].id);
    car.AddRandomDamageablePart();
    EXPECT_EQ(car.damagedParts.size(), 2u) << "only the first panel is left";
    // The third call changed nothing and so must not tell the player anything either.
    EXPECT_EQ(notices, 2);

    car.damagedParts = {{CarPartID::Hood, CarPartState::Changed}};
    // Naming a panel that is already damaged must neither list it twice nor send a notice.
    car.AddDamagedPart(CarPartID::Hood);
    EXPECT_EQ(car.damagedParts.size(), 1u);
    EXPECT_EQ(notices, 2);
}

// Kits are lists, so a copy that shared them would change the catalogue entry along with the car.
TEST(CarRecord, ACopyOwnsItsListsAndDropsWhatBelongsToOneCar) {
    Rig rig;
    // Taken by value, so the marks set below stay out of the catalogue that other tests read.
    CarData entry = *CarsData::Get().GetCarByName("Honrda Viciv");
    entry.rareCar = entry.isLastStart = true;
    entry.currentParts = {CarData::CarPart::Bla0};
    CarData copy = CarData::CreateCopyData(entry);
    EXPECT_FALSE(copy.rareCar);
    EXPECT_FALSE(copy.isLastStart);
    EXPECT_TRUE(copy.currentParts.empty());
    copy.AddKit(Kit::ABS);
    EXPECT_FALSE(entry.CheckHaveKit(Kit::ABS));
}

}  // namespace
}  // namespace forecourt
