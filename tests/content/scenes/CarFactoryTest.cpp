#include <memory>

#include <gtest/gtest.h>

#include "content/scenes/CarFactory.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(CarFactory, ACarMadeForARecordOfItsOwnKeepsTheCataloguesEntry) {
    Rig rig;
    const CarData& entry = *CarsData::Get().cars.front();
    // The record a sale or a reward draws goes when that is over; the car may live on in the pool or the garage.
    auto record = std::make_unique<CarData>(CarData::CreateCopyData(entry));
    Car& car = BuildCar(rig.Root(), *record, {}, {});
    record.reset();
    EXPECT_EQ(car.backUpCarData, &entry);
}

}  // namespace
}  // namespace forecourt
