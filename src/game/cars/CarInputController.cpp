#include "game/cars/CarInputController.h"

#include <array>

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/Car_SteerWheel.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SettingsManager.h"
#include "game/ui/UIEvents.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// The room that a person standing needs, a little above the ground so that a kerb or a slope does not count.
constexpr CapsuleShape standingRoom{.radius = .3f, .height = 1.7f};
constexpr float groundClearance = .1f;
/// How far from the car's side or end a person steps out when the exit point is taken.
constexpr float stepOut = .7f;
/// How far down the ground may be under a place to stand.
constexpr float groundReach = 1.5f;

/// Where a person could stand at that spot beside the car: on ground that is not the car, with room above it. The
/// car's own height says little, since its body rides higher or lower with its springs.
std::optional<Vec3> RoomToStand(Vec3 spot, const Node& car) {
    const LayerMask solid = layer::rayTargets & ~MaskOf(layer::player, layer::interaction);
    const auto ground =
        Physics::Raycast(spot + axis::up * groundReach, axis::down, 2 * groundReach, {.layers = solid, .except = &car});
    if (!ground || std::abs(ground->point.y - spot.y) > groundReach) return std::nullopt;
    const Pose standing{ground->point + axis::up * (groundClearance + standingRoom.height / 2), {}};
    if (!Physics::Overlap(Shape(standingRoom), standing, {.layers = solid}).empty()) return std::nullopt;
    return ground->point;
}

}  // namespace

VehicleController* CarInputController::Controller() const { return car.vehicleController; }

void CarInputController::InputGas(float value) {
    if (VehicleController* controller = Controller()) controller->gas = value;
}
void CarInputController::InputBrake(float value) {
    if (VehicleController* controller = Controller()) controller->InputBrake(value);
}
void CarInputController::InputHandBrake(float value) {
    if (VehicleController* controller = Controller()) controller->handBrake = value;
}
void CarInputController::InputSteering(float value) {
    if (VehicleController* controller = Controller()) controller->steering = value;
}
void CarInputController::InputNoS(float value) {
    if (VehicleController* controller = Controller()) controller->nos = value;
}

void CarInputController::InputCarStartAndStop() {
    VehicleController* controller = Controller();
    if (!controller) return;
    controller->KillOrStartEngine();
    if (!controller->canControl) return;
    controller->lowBeamHeadLightsOn = controller->highBeamHeadLightsOn = false;
    controller->indicatorsOn = VehicleController::IndicatorsOn::Off;
}

void CarInputController::InputAllIndicator() {
    if (VehicleController* controller = Controller()) controller->OnIndicatorHazard();
}
void CarInputController::InputIndicatorRight() {
    if (VehicleController* controller = Controller()) controller->OnIndicatorRight();
}
void CarInputController::InputIndicatorLeft() {
    if (VehicleController* controller = Controller()) controller->OnIndicatorLeft();
}
void CarInputController::InputHighLight() {
    if (VehicleController* controller = Controller()) controller->OnHighBeamHeadlights();
}
void CarInputController::InputLowLight() {
    if (VehicleController* controller = Controller()) controller->OnLowBeamHeadlights();
}

void CarInputController::InputHorn() {
    VehicleController* controller = Controller();
    if (!controller) return;
    if (auto* wheel = dynamic_cast<Car_SteerWheel*>(controller->steerWheel))
        wheel->Horn();
    else
        controller->OnHorn();
}

void CarInputController::InputChangeCamera() {
    if (car.carSettings) car.carSettings->ChangeCamera();
}
void CarInputController::InputGearUp() {
    if (VehicleController* controller = Controller()) controller->OnGearShiftUp();
}
void CarInputController::InputGearDown() {
    if (VehicleController* controller = Controller()) controller->OnGearShiftDown();
}
void CarInputController::InputNGear(bool) {}

void CarInputController::EnterCar() { car.SetCarState(Car::ID::InCar); }

void CarInputController::OpenInCar() { car.carStates.inCar = true; }

std::optional<Vec3> CarInputController::ExitPlace() const {
    const Node& body = car.GetNode();
    const Node* exitPoint = car.carSettings ? car.carSettings->exitPoint.Get() : nullptr;
    const Vec3 door = exitPoint ? body.ToLocal(exitPoint->Position()) : Vec3(-1.3f, 0, .3f);
    // Behind the car by as much as the door is out to the side, to clear the boot.
    const float halfLength = std::max(2.5f, std::abs(door.z) + 1.5f);
    const std::array candidates{door, Vec3(-door.x, door.y, door.z), Vec3(0, door.y, -halfLength - stepOut),
                                Vec3(0, door.y, halfLength + stepOut)};
    for (const Vec3& local : candidates)
        if (const auto place = RoomToStand(body.ToWorld(local), body)) return place;
    return std::nullopt;
}

void CarInputController::ExitCar() {
    const std::optional<Vec3> place = ExitPlace();
    if (!place) return;
    if (CarManager* manager = CarManager::Instance()) manager->DeRegisterCar();

    PlayerEvents& player = EventManager::PlayerEvents();
    Node* walker = player.Player;
    if (walker) player.MyTransform(*walker);
    EventManager::UIEvents().ToGame();
    if (walker) {
        walker->SetActive(true);
        walker->SetPosition(*place);
        walker->SetRotation(Yaw(car.GetNode().EulerAngles().y));
    }

    if (VehicleController* controller = Controller()) {
        if (SettingsManager::Instance().settings.exitCarToOffEngine) controller->KillEngine();
        controller->lowBeamHeadLightsOn = controller->highBeamHeadLightsOn = false;
        controller->indicatorsOn = VehicleController::IndicatorsOn::Off;
        controller->useDamage = false;
    }
    if (car.carSettings) car.carSettings->ExitCar();
    car.carStates.inCar = false;
    car.SetCarState(Car::ID::Idle);
    player.ExitCar(car);
}

}  // namespace forecourt
