#pragma once

#include "engine/math/Math.h"
#include "game/cars/Car.h"
#include "game/cars/CarBaseHelper.h"

namespace forecourt {

/// Puts a new car into its first state, one operation for each purpose it was made for. All but the daily refresh
/// and the top-speed car set the car up first.
class CarSetupController final : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;

    /// `point` is where the spawner has put the car already.
    void SetupBuyableCar(Vec3 point);
    void SetupAuctionCar(const CarData& carData);
    void SetupDailyRewardCar(const CarData& carData);
    void SetupJunkYardRewardCar(const CarData& carData);
    void SetupLuxuryCar(const CarData& carData);
    void SetupHalloweenCar(const CarData& carData);
    /// A street racer's car, driven at once.
    void SetupDragRace(const CarData& carData);
    /// The car on show in the race scene.
    void SetupDragRaceModel(const CarData& carData);
    /// The top-speed track's car, which the player is already sitting in.
    void SetupTopSpeedPistCar();
    /// A new day on the lot for an owned car.
    void SetupDailyCar();

private:
    void SetupWithData(const CarData& carData, Car::ID state);
    /// The record shown on the car, and its tank filled from it.
    void LoadRecord();
};

}  // namespace forecourt
