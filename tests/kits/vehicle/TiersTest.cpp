/*
 * Puts one car of each performance tier through acceleration, top speed and braking, and checks
 * the results against the figures in the same table and one braking range for all.
 */
#include "Proving.h"

namespace forecourt {
namespace {

constexpr CarMake tiers[] = {
    {"very low", 1050, 150, 100, 3500, 900, 6000, 5, WheelDrive::FWD, 1200, 13, 18},
    {"low", 1200, 180, 140, 4000, 900, 6500, 5, WheelDrive::FWD, 1500, 10, 13},
    plainCar,
    {"high", 1500, 300, 560, 5500, 1000, 8000, 6, WheelDrive::AWD, 3000, 3.5f, 5.5f},
};

TEST_F(Proving, EachTierReachesItsTopSpeedAndPaceAndStops) {
    for (const CarMake& make : tiers) {
        SCOPED_TRACE(make.name);
        VehicleController& car = Car(make);
        const float pace = ZeroTo100(car);
        EXPECT_GE(pace, make.fastest);
        EXPECT_LE(pace, make.slowest);
        // The tolerance scales with the car: a maxSpeed of 150 passes from 135 to 165.
        EXPECT_NEAR(TopSpeed(car), make.maxSpeed, make.maxSpeed * .1f);
        car.GetNode().Destroy();
        // Braking starts from a newly made car, so nothing carries over from the speed run.
        VehicleController& again = Car(make);
        const float distance = BrakingDistance(again);
        EXPECT_LT(distance, 50);
        EXPECT_GT(distance, 30);
        again.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace forecourt
