/*
 * Restores a saved car in two steps: Load stores the record and sets up the states at once, and
 * after a short delay the car becomes owned, for sale or not. Both outcomes share LoadDatas for
 * the parts, menu, wash targets, settings and fuel.
 */
#include "game/cars/CarLoadController.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CarLoadController::Load(const CarData& carData) {
    car.carData = carData;
    car.CarStateSetup();
    // The price is read when the delay ends, not now. Above 0 the car goes back on sale; at 0 it
    // is simply owned.
    car.After(loadDelaySeconds, [this] { car.carData.sellPrice > 0 ? SetLoadSell() : SetLoadBuy(); });
}

void CarLoadController::SetLoadBuy() {
    car.GetNode().Detach();
    car.carStates.isBuying = true;
    LoadDatas(false);
    if (car.vehicleController) car.vehicleController->OnBuy();
}

void CarLoadController::SetLoadSell() {
    car.GetNode().Detach();
    car.carStates.isBuying = true;
    car.carStates.isSelling = true;
    LoadDatas(true);
    if (car.vehicleController) car.vehicleController->OnBuy();
    // The customer time is brought up to the present clock before the office is told of the sale.
    car.StateOf<CarSellableState>(Car::ID::Sellable).UpdateCustomerTime(EventManager::TimeEvents().GetTime());
    EventManager::OfficeEvents().ToSellCar(car);
}

void CarLoadController::LoadDatas(bool isSelling) {
    car.carPartsClass.Load();
    car.CarCircleMenu().Bind();
    car.carDirt->AddCollider();
    if (CarSettings* settings = car.carSettings) isSelling ? settings->SetLoadSell() : settings->SetLoadBuy();
    if (car.vehicleController) car.vehicleController->fuelTank = car.carData.fuelValue;
}

}  // namespace forecourt
