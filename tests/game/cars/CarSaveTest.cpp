/*
 * Takes a worn car through a save and back: its state is gathered by GetSave, written as text,
 * parsed again and loaded into a newly made car of the same model. SaveOfAWornCar does the first
 * half and LoadCar the second, and the tests compare the result with what was put in. The load
 * takes effect after a short delay, so time has to run before the new car is looked at.
 */
#include <gtest/gtest.h>

#include "TestCar.h"
#include "engine/system/Json.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"

namespace forecourt {
namespace {

using ID = CarPartID;

/// An owned car as a player leaves it: dented, repainted, dirty, tuned and moved.
CarSaveDatas SaveOfAWornCar(Rig& rig, float sellPrice) {
    TestCar test(rig, {12, 0, -7}, 135);
    CarData record = test.Record();
    record.damagedParts = {{ID::Hood, CarPartState::Changed}, {ID::Roof, CarPartState::Changed}};
    record.paintedParts = {{ID::Trunk, CarPartState::Painted}};
    record.damageValue = 24, record.paintValue = 6;
    record.currentColorHex = "A01010";
    record.currentKits = {CarData::CarKit::ABS, CarData::CarKit::Nos};
    record.plateNumber = "KP 404X";
    record.sellPrice = sellPrice;
    record.fuelValue = 35;
    record.dirtyValue = 40;
    test.Own(record);
    // Washes the hood alone, so the car's dirt is no longer the even 40 of the record.
    test.Part(ID::Hood).dirty->Cleaning(1);
    // Has to be taken while the car still exists. The car is then destroyed and a frame run, which
    // clears the spot before the loaded one is placed there.
    const CarSaveDatas save = CarSaveDatas::GetSave(*test.car);
    test.node->Destroy();
    rig.Frame();
    // Through the saved game's text, as a restart reads it.
    return *ParseRecord<CarSaveDatas>(WriteRecord(save));
}

/// What the office does with a saved car: a new one of its model where it stood, given its record.
TestCar& LoadCar(Rig& rig, std::optional<TestCar>& slot, const CarSaveDatas& save) {
    // Built in the caller's slot, so the returned reference stays good after this function ends.
    TestCar& test = slot.emplace(rig, save.pos);
    test.node->SetEulerAngles(save.rot);
    test.car->GetCarLoadController().Load(test.entry.Load(save));
    // Runs just past the delay; checks made earlier would see a car without its record.
    rig.Run(CarLoadController::loadDelaySeconds + .05f);
    return test;
}

TEST(CarSave, WritesTheDamagedPartsAsIdAndState) {
    Rig rig;
    const CarSaveDatas save = SaveOfAWornCar(rig, 0);
    const std::string text = WriteRecord(save);
    // Ids and states are written as numbers: hood 12, roof 13, changed 2. Renumbering either enum
    // would change the meaning of games already saved.
    EXPECT_NE(text.find(R"("damagedParts":[{"id":12,"state":2},{"id":13,"state":2}])"), std::string::npos) << text;
    EXPECT_EQ(save.name, "Rissan Tester");
}

TEST(CarSave, AnOwnedCarComesBackWhereItStoodAsItWasLeft) {
    Rig rig;
    const CarSaveDatas save = SaveOfAWornCar(rig, 0);
    std::optional<TestCar> slot;
    TestCar& test = LoadCar(rig, slot, save);
    const Car& car = *test.car;

    EXPECT_NEAR(glm::distance(test.node->Position(), Vec3(12, 0, -7)), 0, 1e-4f);
    EXPECT_NEAR(test.node->EulerAngles().y, 135, 1e-3f);
    EXPECT_TRUE(car.carStates.isBuying);
    EXPECT_FALSE(car.carStates.isSelling);
    EXPECT_TRUE(test.settings->enterDoor->GetNode().IsActive());
    EXPECT_FALSE(test.sign->IsActive());

    EXPECT_EQ(car.carData.damageValue, 24);
    // Damage and paint together: 24 + 6.
    EXPECT_EQ(car.carData.totalDamageValue, 30);
    EXPECT_TRUE(test.Look(ID::Hood).isDamaged);
    EXPECT_TRUE(test.Look(ID::Roof).isDamaged);
    EXPECT_FALSE(test.Look(ID::Trunk).isDamaged);
    EXPECT_EQ(car.carData.paintedParts, (std::vector<CarPart>{{ID::Trunk, CarPartState::Painted}}));
    EXPECT_EQ(test.Look(ID::Trunk).color, KellHelper::GetColorByHex("A01010"));
    EXPECT_EQ(test.Look(ID::Roof).smoothness, .5f);
    // One of fourteen equal parts was washed, so the mean is 40 * 13 / 14, about 37.14. The save
    // keeps this mean and not which part was clean.
    EXPECT_NEAR(car.carData.dirtyValue, 40.f * 13 / 14, 1e-3f) << "the mean, spread evenly again";
    EXPECT_EQ(test.plate->text, "KP 404X");
    EXPECT_TRUE(test.controller->ABS && test.controller->useNOS);
    EXPECT_FALSE(test.controller->TCS);
    EXPECT_EQ(test.controller->fuelTank, 35);
    EXPECT_TRUE(test.Part(ID::Roof).dirty->col->IsEnabled()) << "washable";
    EXPECT_EQ(test.controller->gearCount, 6) << "the engine comes from the catalogue";
}

TEST(CarSave, ACarOnSaleComesBackPosted) {
    Rig rig;
    const CarSaveDatas save = SaveOfAWornCar(rig, 1500);
    Car* posted = nullptr;
    // Listens before the load starts, because the posting is announced while the car loads.
    const Subscription heard = EventManager::OfficeEvents().ToSellCar.Subscribe([&](Car& car) { posted = &car; });
    std::optional<TestCar> slot;
    TestCar& test = LoadCar(rig, slot, save);

    EXPECT_EQ(posted, test.car);
    EXPECT_TRUE(test.car->carStates.isBuying);
    EXPECT_TRUE(test.car->carStates.isSelling);
    EXPECT_EQ(test.car->carData.sellPrice, 1500);
    // A car on sale cannot be entered, unlike the owned one in the test above, whose door is
    // active.
    EXPECT_FALSE(test.settings->enterDoor->GetNode().IsActive());
    EXPECT_TRUE(test.sign->IsActive());
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Setup) << "until its first change of state";
}

TEST(CarSave, TheLoadWaitsAMomentAfterTheCarIsMade) {
    Rig rig;
    const CarSaveDatas save = SaveOfAWornCar(rig, 0);
    TestCar test(rig, save.pos);
    test.car->GetCarLoadController().Load(test.entry.Load(save));
    rig.Run(.1f);
    EXPECT_FALSE(test.car->carStates.isBuying);
    rig.Run(.15f);
    EXPECT_TRUE(test.car->carStates.isBuying);
}

}  // namespace
}  // namespace forecourt
