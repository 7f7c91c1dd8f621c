/*
 * Entering this state turns a bare car into a working one. It first makes the other state objects,
 * then finds the controller, settings and dashboard under the car's node and copies them onto the
 * car and its parts loader. With the record chosen, it builds the radial menu and pushes the
 * engine figures into the controller. Last it connects physics sleep and collision signals to the
 * car. The order matters, because the menu and engine steps both read carData, which is set
 * midway.
 */
#include "game/cars/CarSetupState.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/CarAuctionState.h"
#include "game/cars/CarBuyableState.h"
#include "game/cars/CarDailyRewardState.h"
#include "game/cars/CarDamageManager.h"
#include "game/cars/CarHalloweenState.h"
#include "game/cars/CarInCarState.h"
#include "game/cars/CarJunkRewardState.h"
#include "game/cars/CarLuxuryState.h"
#include "game/cars/CarPlainStates.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarsData.h"
#include "game/cars/VehicleDashboard.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CarSetupState::OnEnter() {
    MakeStates();

    Node& node = car.GetNode();
    vehicleController = node.Get<VehicleController>();
    carSettings = node.GetInChildren<CarSettings>();
    // A backup record takes precedence over the car's own. The pointer is never null from here on,
    // which FillCircleMenu and GiveEngine rely on.
    carData = car.backUpCarData ? car.backUpCarData : &car.carData;
    car.vehicleController = vehicleController;
    car.vehicleDashboard = node.GetInChildren<VehicleDashboard>();
    car.carSettings = carSettings;
    // The loader gets the settings before its Init runs, and they may be null when the node has
    // none.
    loader.carSettings = carSettings;
    loader.Init();
    FillCircleMenu();

    // The lambda captures the car itself rather than this state, so the callback does not depend
    // on the state object.
    if (RigidBody* body = node.Get<RigidBody>())
        car.Listen(body->sleepChanged, [&car = car](bool asleep) { car.RestWhileAsleep(asleep); });
    if (vehicleController) {
        GiveEngine();
        // The controller cannot know the car; the car turns the hits it counts into damage.
        car.Listen(vehicleController->onCollision,
                   [&car = car](const VehicleCollision& hit) { car.carDamage->OnCollision(hit); });
    }
}

void CarSetupState::FillCircleMenu() {
    const CarCreator* creator = carData->carCreator;
    const CarsData* catalogue = creator ? creator->carsData : nullptr;
    // Clearing comes first, so a second entry does not double the slots, and a car without a
    // catalogue ends up with an empty menu.
    car.circleMenu.slots.clear();
    if (!catalogue) return;
    // Each slot points into the catalogue's own list, so that list must outlive the slots and must
    // not be reallocated meanwhile.
    for (const CircleMenuData& entry : catalogue->circleMenu) car.circleMenu.slots.push_back({.data = &entry});
}

void CarSetupState::MakeStates() {
    using ID = Car::ID;
    // The type_identity argument carries the state's type as a value, which lets the lambda deduce
    // State.
    const auto add = [this]<class State>(ID id, std::type_identity<State>) {
        auto state = std::make_unique<State>(car);
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The map
        // only refers to the state, while ownedStates keeps it alive.
        car.states[id] = state.get();
        car.ownedStates.push_back(std::move(state));
    };
    add(ID::None, std::type_identity<CarNoneState>{});
    add(ID::Idle, std::type_identity<CarIdleState>{});
    add(ID::Buyable, std::type_identity<CarBuyableState>{});
    add(ID::Sellable, std::type_identity<CarSellableState>{});
    add(ID::InCar, std::type_identity<CarInCarState>{});
    add(ID::Tuning, std::type_identity<CarTuningState>{});
    add(ID::Auction, std::type_identity<CarAuctionState>{});
    add(ID::Repair, std::type_identity<CarRepairState>{});
    add(ID::Paint, std::type_identity<CarPaintState>{});
    add(ID::GasStation, std::type_identity<CarGasStationState>{});
    add(ID::DragRace, std::type_identity<CarDragRaceState>{});
    add(ID::Halloween, std::type_identity<CarHalloweenState>{});
    add(ID::dailyreward, std::type_identity<CarDailyRewardState>{});
    add(ID::junkreward, std::type_identity<CarJunkRewardState>{});
    add(ID::Luxury, std::type_identity<CarLuxuryState>{});
}

// The controller is dereferenced unchecked, so this may run only when OnEnter has found one.
void CarSetupState::GiveEngine() {
    VehicleController& controller = *vehicleController;
    controller.gearCount = carData->gearCount;
    controller.maxSpeed = carData->maxSpeed;
    controller.brakeTorque = carData->brakeTorque;
    controller.gearShiftUp = carData->gearShiftUp;
    controller.gearShiftDown = carData->gearShiftDown;
    controller.maxEngineTorque = carData->maxEngineTorque;
    controller.maxEngineTorqueRPM = carData->maxEngineTorqueRPM;
    controller.lowRPM = carData->lowRPM;
    controller.maxRPM = carData->maxRPM;
    controller.engineSounds = carData->engineSounds;
    controller.hornClip = carData->hornClip;
    controller.wheelType = carData->wheelType;
    controller.useExhaustFlame = carData->useExhaustFlame;
    // Every model burns fuel alike, whatever its record says.
    controller.useFuelConsumption = true;
    controller.fuelConsumptionRate = fuelConsumptionRate;
    controller.fuelTankCapacity = fuelTankCapacity;
    controller.Init();
}

}  // namespace forecourt
