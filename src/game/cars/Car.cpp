#include "game/cars/Car.h"

#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/cars/CarDamageManager.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarInputController.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarPaintManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarSetupState.h"
#include "game/cars/CarTuning.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

/// Below this speed, in km/h, a car on its side or roof is put back on its wheels.
constexpr float resetSpeed = 5;
/// A roll between these, in degrees, is lying on a side or the roof.
constexpr float leastFlippedRoll = 60, mostFlippedRoll = 300;
/// How far up a car's roof points at the least roll that counts as tipped over: the cosine of 60 degrees.
constexpr float upsideEnough = .5f;
/// Steps of a thousandth of a degree.
constexpr float rollPrecision = 1000;
constexpr float secondsBeforeReset = 3, resetLift = 2, resetSettleSeconds = .2f;

}  // namespace

void Car::CarPartsClass::Init() {
    parts->Init(*car);
    if (carSettings) carSettings->Init(*car);
    carDirt->Init(*car);
    carPaint->Init(*car);
    carDamage->Init(*car);
    carTuning->Init(*car);
}

void Car::CarPartsClass::Load() {
    carDirt->Load();
    carPaint->Load();
    carDamage->Load();
    carTuning->Load();
}

Car::Car()
    : carPaint(std::make_unique<CarPaintManager>()),
      carDirt(std::make_unique<CarDirtManager>()),
      carTuning(std::make_unique<CarTuning>()),
      carDamage(std::make_unique<CarDamageManager>()) {}

Car::~Car() = default;

void Car::OnWake() {
    carSetupController = std::make_unique<CarSetupController>(*this);
    carLoadController = std::make_unique<CarLoadController>(*this);
    carCircleMenu = std::make_unique<CarCircleMenuController>(*this);
}

void Car::CarStateSetup() {
    if (carStates.isSetup) return;
    carStates.isSetup = true;
    carPartsClass = {
        .car = this,
        .carStates = &carStates,
        .parts = &parts,
        .carPaint = carPaint.get(),
        .carDirt = carDirt.get(),
        .carTuning = carTuning.get(),
        .carDamage = carDamage.get(),
    };
    carInputController = std::make_unique<CarInputController>(*this);
    auto setup = std::make_unique<CarSetupState>(*this);
    states[ID::Setup] = setup.get();
    ownedStates.push_back(std::move(setup));
    SetCarState(ID::Setup);
}

void Car::SetCarState(ID id) {
    const auto state = states.find(id);
    if (state == states.end()) {
        Log::Error("{} has no state {} yet: it has not been set up", GetNode().Path(), static_cast<int>(id));
        return;
    }
    // Through None, so that an offered car is offered afresh.
    if (id == ID::Buyable) SetState(*states.at(ID::None));
    SetState(*state->second);
}

void Car::SetupBuyableCar(Vec3 /*point*/) {
    CarStateSetup();
    SetCarState(ID::Buyable);
}

void Car::DestroyCar() { GetNode().Destroy(); }

Car::ID Car::CurrentStateID() const {
    for (const auto& [id, state] : states)
        if (state == CurrentState()) return id;
    return ID::None;
}

void Car::RestWhileAsleep(bool asleep) { SetResting(asleep && GetNode().Up().y > upsideEnough); }

void Car::OnUpdate() {
    if (!vehicleController) return;
    VehicleController& controller = *vehicleController;
    if (!controller.autoReset) return;
    // Cheap questions first: most cars stand on their wheels.
    if (GetNode().Up().y > upsideEnough) return;
    const RigidBody* body = GetNode().Get<RigidBody>();
    if (!body || body->IsKinematic() || controller.Speed() >= resetSpeed) return;
    // Read back from the rotation, a roll of 60 comes out a hair either side of it.
    const float roll = std::round(GetNode().EulerAngles().z * rollPrecision) / rollPrecision;
    if (roll <= leastFlippedRoll || roll >= mostFlippedRoll) return;
    // Kept over upright spells: only a reset clears it.
    controller.resetTimer += Time::Delta();
    if (controller.resetTimer > secondsBeforeReset) Start(ResetCar());
}

Routine Car::ResetCar() {
    Node& node = GetNode();
    RigidBody& body = *node.Get<RigidBody>();
    body.SetInterpolated(false);
    node.SetPose({node.Position() + Vec3(0, resetLift, 0), Yaw(node.EulerAngles().y)});
    co_await Seconds{resetSettleSeconds};
    body.SetInterpolated(true);
    if (vehicleController) vehicleController->resetTimer = 0;
}

void Car::OnEnable() {
    if (carStates.isBuying) carCircleMenu->Bind();
}

void Car::OnDisable() { carCircleMenu->Unbind(); }

bool Car::IsCarrierTruck() const { return GetNode().name.find("CarrierTruck") != std::string::npos; }

}  // namespace forecourt
