/*
 * Prepares a car for a use: a reward, an auction, a race, a speed run or a new day. The methods
 * given a record store it on the car before anything else, then run CarStateSetup; the racing ones
 * go on to LoadRecord, the others set a state.
 */
#include "game/cars/CarSetupController.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarInputController.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarTuning.h"
#include "game/core/EventManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CarSetupController::SetupBuyableCar(Vec3 point) { car.SetupBuyableCar(point); }

void CarSetupController::SetupWithData(const CarData& carData, Car::ID state) {
    car.carData = carData;
    car.CarStateSetup();
    car.SetCarState(state);
}

void CarSetupController::SetupAuctionCar(const CarData& carData) { SetupWithData(carData, Car::ID::Auction); }
void CarSetupController::SetupDailyRewardCar(const CarData& carData) { SetupWithData(carData, Car::ID::dailyreward); }
void CarSetupController::SetupJunkYardRewardCar(const CarData& carData) { SetupWithData(carData, Car::ID::junkreward); }
void CarSetupController::SetupLuxuryCar(const CarData& carData) { SetupWithData(carData, Car::ID::Luxury); }
void CarSetupController::SetupHalloweenCar(const CarData& carData) { SetupWithData(carData, Car::ID::Halloween); }

void CarSetupController::LoadRecord() {
    car.carPartsClass.Load();
    // Fills the tank from the record, so carData has to be assigned before the call.
    if (car.vehicleController) car.vehicleController->fuelTank = car.carData.fuelValue;
}

void CarSetupController::SetupDragRace(const CarData& carData) {
    car.carData = carData;
    // Set before CarStateSetup so that the mode is already in place when the states are set up.
    car.gameMode = GameMode::DragRace;
    car.CarStateSetup();
    LoadRecord();
    if (VehicleController* controller = car.vehicleController) {
        controller->OnBuy();
        controller->canControl = true;
    }
    // With rotation frozen, physics cannot turn or tip the car during the race.
    if (RigidBody* body = car.GetNode().Get<RigidBody>()) body->SetRotationFrozen(true);
}

void CarSetupController::SetupDragRaceModel(const CarData& carData) {
    car.carData = carData;
    car.CarStateSetup();
    LoadRecord();
    if (car.vehicleController) car.vehicleController->UpdateController();
}

void CarSetupController::SetupTopSpeedPistCar() {
    if (CarManager* manager = CarManager::Instance()) manager->RegisterCar(car);
    if (car.carSettings) car.carSettings->EnterCar();
    if (VehicleController* controller = car.vehicleController) {
        // Damage and fuel use are both off, so neither can cut the run short.
        controller->useDamage = false;
        controller->canControl = true;
        controller->useFuelConsumption = false;
    }
    car.carTuning->EnterCar();
    EventManager::UIEvents().OpenDriveCarPanel(&car);
    car.CarInput().OpenInCar();
}

void CarSetupController::SetupDailyCar() {
    constexpr float morning = 7;
    car.carDirt->AddDirty();
    // UpdateCustomerTime replaces the earlier plan and does nothing for a car not on sale. At 7,
    // with a lead of .2, arrivals drawn before 7.2 are dropped.
    if (car.states.contains(Car::ID::Sellable))
        car.StateOf<CarSellableState>(Car::ID::Sellable).UpdateCustomerTime(morning);
}

}  // namespace forecourt
