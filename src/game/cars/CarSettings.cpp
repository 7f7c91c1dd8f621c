/*
 * Switches a car's doors, signs, cameras, driver and physics as it is offered, bought, posted,
 * driven and left. Init binds the car and its parts once and has to run before the driving
 * methods, which dereference car unchecked. The buying and selling methods work largely through
 * SetEnterable, which moves the enter door and the click trigger together, and OpenSellingObjects.
 * EnterCar and ExitCar mirror each other around the engine, with extra steps for the carrier truck
 * and for a car standing on it.
 */
#include "game/cars/CarSettings.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarCam.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarTrigger.h"
#include "game/cars/Car_Driver.h"
#include "game/cars/Car_SteerWheel.h"
#include "game/cars/TruckLifterControl.h"
#include "game/cars/VehicleDashboard.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Layers.h"
#include "game/ui/TutorialManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

// No tutorial manager counts as not being in the tutorial.
bool InTutorial() {
    TutorialManager* tutorial = EventManager::Get().TutorialManager();
    return tutorial && tutorial->isTutorial;
}

template <class T>
void ShowNodeOf(const Ref<T>& behaviour, bool on) {
    // Switches the whole node, not just the behaviour on it.
    if (behaviour) behaviour->GetNode().SetActive(on);
}

/// A door shown again is put back among what the player can aim at.
void ShowDoor(const Ref<CarDoorTrigger>& door, bool on) {
    if (!door) return;
    door->GetNode().SetLayer(layer::interaction);
    door->GetNode().SetActive(on);
}

}  // namespace

void CarSettings::Init(Car& owner) {
    // A second run would add the steering wheel to restingWithCar again.
    if (IsInit) return;
    IsInit = true;
    car = owner;
    if (enterDoor) enterDoor->Init(owner);
    if (thiefDoor) thiefDoor->Init(owner);
    if (carTrigger) carTrigger->Init(owner);
    VehicleController* controller = owner.vehicleController;
    if (controller && controller->steeringWheelNode) {
        // The node may lack a Car_SteerWheel, and then nothing is linked.
        steerWheel = controller->steeringWheelNode->Get<Car_SteerWheel>();
        if (steerWheel && driver) steerWheel->Init(*driver, *controller);
        if (steerWheel) controller->restingWithCar.emplace_back(*steerWheel);
    }
}

void CarSettings::SetBuyable(bool buyable) {
    SetActive(carSeller, buyable);
    CarBuyingArea* seller = carSeller ? carSeller->Get<CarBuyingArea>() : nullptr;
    // Hiding the seller leaves the record's carSeller as it was; only a shown seller with a
    // CarBuyingArea is linked to the car.
    if (!buyable || !seller || !car) return;
    car->carData.carSeller = *seller;
    seller->Init(*car);
}

void CarSettings::OnBuy() {
    SetActive(carSeller, false);
    SetActive(cameras.buyCam, false);
    ShowNodeOf(carTrigger, true);
    SetEnterable(true);
    // Only the tutorial goes further, and only on a car that has an outline.
    if (!outlinable || !InTutorial()) return;
    // The first car leads the player to the office, door first.
    outlinable->SetEnabled(false);
    SetActive(pathDraw, true);
    if (door) door->SetEnabled(true);
    SetActive(carRightClickTrigger, false);
    if (VehicleController* controller = car->vehicleController) {
        controller->useFuelConsumption = false;
        controller->useDamage = false;
    }
}

void CarSettings::SetLoadBuy() {
    ShowNodeOf(carTrigger, true);
    SetEnterable(true);
}

void CarSettings::SetLoadSell() {
    ShowNodeOf(carTrigger, true);
    OpenSellingObjects(true);
    SetEnterable(false);
}

void CarSettings::SetSelling() {
    OpenSellingObjects(true);
    SetEnterable(false);
}

void CarSettings::SetUnSelling() {
    OpenSellingObjects(false);
    SetEnterable(true);
}

void CarSettings::EnterCar() {
    if (CarManager* manager = CarManager::Instance())
        if (CarCam* cam = manager->StartCam()) UpdateCam(*cam);
    ShowDoor(enterDoor, false);
    KellHelper::SetActiveList(enterCarOpenObjects, true);
    ShowNodeOf(driver, true);
    Node& node = car->GetNode();
    RigidBody* body = node.Get<RigidBody>();
    // Physics must be live again: ExitCar leaves the truck, and a car standing on it, kinematic,
    // and a kinematic body does not answer to forces.
    if (body) body->SetInterpolated(true).SetKinematic(false);
    VehicleController* controller = car->vehicleController;
    if (IsCarrierTruck()) {
        // The cars on the decks go with the truck, fixed to it and out of everyone's way.
        if (truckLifterControl) {
            truckLifterControl->StopCarRightTrigger(false);
            truckLifterControl->SetLowerFloorCars();
            truckLifterControl->SetUpperFloorCars();
        }
        if (controller) controller->useFuelConsumption = false;
    }
    // A car on the deck gets its controller and wheels back and is detached, so it no longer moves
    // with the truck. The flag is left set here, and ExitCar reads it to fix the car in place
    // again.
    if (IsInCarrierTruck) {
        if (controller) controller->SetEnabled(true);
        SetActive(car->wheelCollider, true);
        node.Detach();
    }
    if (InTutorial() && door) door->SetEnabled(false);
    if (controller) controller->StartEngine();
}

void CarSettings::ExitCar() {
    VehicleController* controller = car->vehicleController;
    if (controller) controller->KillEngine();
    // Comes before the branches below, because it turns carRightClickTrigger on and they may turn
    // it off again.
    SetEnterable(true);
    KellHelper::SetActiveList(enterCarOpenObjects, false);
    ShowNodeOf(driver, false);
    RigidBody* body = car->GetNode().Get<RigidBody>();
    if (IsCarrierTruck()) {
        if (truckLifterControl) truckLifterControl->StopCarRightTrigger(true);
        if (body) body->SetKinematic(true);
    }
    if (IsInCarrierTruck) {
        if (body) body->SetKinematic(true);
        SetActive(carRightClickTrigger, false);
        SetActive(car->wheelCollider, false);
    }
    if (InTutorial()) SetActive(carRightClickTrigger, false);
}

void CarSettings::ChangeCamera() {
    if (CarManager* manager = CarManager::Instance())
        if (CarCam* cam = manager->NextCam()) UpdateCam(*cam);
}

void CarSettings::UpdateCam(CarCam& cam) {
    // Scaling to zero hides just the head; the rest of the driver stays in view.
    if (driver && driver->head) driver->head->SetLocalScale(Vec3(cam.isOutCam ? 1.f : 0.f));
    if (car->vehicleDashboard) car->vehicleDashboard->GetNode().SetActive(!cam.isOutCam);
}

void CarSettings::SetEnterable(bool enterable) {
    ShowDoor(enterDoor, enterable);
    SetActive(carRightClickTrigger, enterable);
}

void CarSettings::SetThiefable(bool thiefable) { ShowDoor(thiefDoor, thiefable); }

void CarSettings::OpenSellingObjects(bool open) { KellHelper::SetActiveList(sellingObjs, open); }

void CarSettings::RemoveFromTruck() {
    if (!IsInCarrierTruck) return;
    Node& node = car->GetNode();
    // The same release as in EnterCar, but with no driver or engine; the click trigger comes back
    // on as well.
    if (RigidBody* body = node.Get<RigidBody>()) body->SetInterpolated(true).SetKinematic(false);
    SetActive(carRightClickTrigger, true);
    if (car->vehicleController) car->vehicleController->SetEnabled(true);
    SetActive(car->wheelCollider, true);
    node.Detach();
}

bool CarSettings::IsCarrierTruck() const { return car->IsCarrierTruck(); }

}  // namespace forecourt
