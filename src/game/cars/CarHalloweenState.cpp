/*
 * Turns the locked show car into the player's own in one call: it checks the lock, sets up and
 * detaches the car, marks it bought at price 0, and then tells the office, the menu, the settings
 * and the vehicle controller.
 */
#include "game/cars/CarHalloweenState.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

bool CarHalloweenState::OnOpenCase() {
    const bool isLocked =
        !car.carStates.isBuying && car.CurrentStateID() == Car::ID::Halloween && car.GetNode().IsActive();
    if (!isLocked) return false;
    car.CarStateSetup();
    car.GetNode().Detach();
    car.carData.buyPrice = 0;
    // From here the lock check above fails, so a second call cannot hand the car over again.
    car.carStates.isBuying = true;
    if (car.carDirt) car.carDirt->AddCollider();
    EventManager::OfficeEvents().BuyCar(car);
    car.CarCircleMenu().Bind();
    if (RigidBody* body = car.GetNode().Get<RigidBody>()) body->SetKinematic(false);
    if (CarSettings* settings = car.carSettings) settings->OnBuy();
    if (VehicleController* controller = car.vehicleController) controller->OnBuy();
    AdsManager::CustomEvent("Santa_car_unlocked");
    return true;
}

}  // namespace forecourt
