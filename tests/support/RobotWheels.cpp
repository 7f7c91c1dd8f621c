#include <fmt/core.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSettings.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

/// How far the car must turn to face the point, in degrees: positive to the right.
float TurnTo(const Node& car, Vec3 point) {
    const Vec3 way = Flat(point - car.Position());
    return DeltaAngle(ToEuler(car.Rotation()).y, ToEuler(LookRotation(way)).y);
}

}  // namespace

Car* Robot::DrivenCar() const {
    const CarManager* manager = CarManager::Instance();
    return manager ? manager->car.Get() : nullptr;
}

void Robot::GetInto(Car& car) {
    Node& door = car.carSettings->enterDoor->GetNode();
    // Beside the door, where the driver would get out.
    const auto spot = Navigation::NearestPoint(car.carSettings->exitPoint->Position(), 1);
    if (!spot) GiveUp(fmt::format("finds no ground beside the door of {}", car.GetNode().name));
    WalkTo(*spot, .3f);
    Use(door);
    WaitUntil(
        "the engine to run",
        [&] { return DrivenCar() == &car && car.vehicleController->engineRunning && car.carStates.inCar; }, 5);
}

void Robot::GetInto(std::string_view car) {
    Node* node = Scenes::Root().Find(car);
    Car* found = node ? node->Get<Car>() : nullptr;
    if (!found) GiveUp(fmt::format("sees no car \"{}\"", car));
    GetInto(*found);
}

void Robot::DriveTowards(Vec3 point, float kmh) {
    const Car& car = *DrivenCar();
    const float turn = TurnTo(car.GetNode(), point), speed = car.vehicleController->Speed();
    const float distance = glm::length(Flat(point - car.GetNode().Position()));
    // A point behind and close is reached by backing round towards it, as a driver would; a sharp corner is taken
    // slowly, and the car slows down before it reaches the point.
    constexpr float deadBand = 3, sharp = 35, walkingPace = 8, cornering = 14, brakingMetresPerKmh = .35f;
    const bool backUp = std::abs(turn) > 110 && distance < 9;
    const float wanted = backUp                   ? walkingPace
                         : std::abs(turn) > 70    ? walkingPace
                         : std::abs(turn) > sharp ? std::min(kmh, cornering)
                                                  : std::min(kmh, std::max(cornering, distance / brakingMetresPerKmh));
    if (backUp) {
        // Straight back needs no steering, which would only swing the car from side to side.
        const bool isStraightBehind = 180 - std::abs(turn) < deadBand;
        const float steering = isStraightBehind ? 0 : turn < 0 ? 1 : -1;
        return Body().Steer(*this, 0, std::abs(speed) < walkingPace, steering);
    }
    Body().Steer(*this, speed<wanted, speed> wanted + 6, turn > deadBand ? 1 : turn < -deadBand ? -1 : 0);
}

void Robot::LetGoOfThePedals() { Body().Steer(*this, 0, 0, 0); }

void Robot::DriveTo(Vec3 goal, float kmh, float nearEnough) {
    if (!DrivenCar()) GiveUp("is not sitting in a car");
    DriveAlong(DrivenCar()->GetNode().Position(), goal, kmh, nearEnough);
}

void Robot::DriveAlong(Vec3 from, Vec3 goal, float kmh, float nearEnough) {
    constexpr float patienceSeconds = 4, lookAhead = 7;
    float nearest = std::numeric_limits<float>::infinity();
    for (double lastProgress = Time::Now();; Frame()) {
        const Car* car = DrivenCar();
        if (!car) GiveUp("was thrown out of the car");
        const float left = glm::length(Flat(goal - car->GetNode().Position()));
        if (left < nearEnough) break;
        if (left < nearest - .1f) {
            nearest = left;
            lastProgress = Time::Now();
        }
        if (Time::Now() - lastProgress > patienceSeconds)
            GiveUp(fmt::format("is stuck at {} driving to {}", Describe(car->GetNode().Position()), Describe(goal)));
        // Aims a little ahead along the line from where it came, so that it keeps to its lane.
        const Vec3 line = Flat(goal - from), here = Flat(car->GetNode().Position() - from);
        const float along = glm::length(line) > 0 ? glm::dot(here, Direction(line)) : 0;
        const float aim = std::min(glm::length(line), std::max(0.f, along) + lookAhead);
        DriveTowards(glm::length(line) - along < lookAhead ? goal : from + Direction(line) * aim, kmh);
    }
}

void Robot::DriveThrough(const std::vector<Vec3>& points, float kmh) {
    if (!DrivenCar()) GiveUp("is not sitting in a car");
    Vec3 from = DrivenCar()->GetNode().Position();
    for (const Vec3& point : points) {
        DriveAlong(from, point, kmh);
        from = point;
    }
    LetGoOfThePedals();
}

void Robot::StopCar() {
    LetGoOfThePedals();
    // Backing, the brake pedal only backs on: the throttle is what stops the car.
    const Vec3 from = DrivenCar() ? DrivenCar()->GetNode().Position() : Vec3();
    Frame();
    const Car* car = DrivenCar();
    const bool isBacking = car && glm::dot(car->GetNode().Position() - from, car->GetNode().Forward()) < 0;
    Body().Steer(*this, isBacking, !isBacking, 0);
    WaitUntil(
        "the car to stand", [&] { return !DrivenCar() || std::abs(DrivenCar()->vehicleController->Speed()) < 1; }, 15);
    LetGoOfThePedals();
}

void Robot::GetOut() {
    if (!DrivenCar()) GiveUp("is not sitting in a car");
    StopCar();
    Trigger("Car/ExitCar");
    WaitUntil("its feet to touch the ground", [&] { return !DrivenCar(); }, 3);
    Wait(.3f);
}

}  // namespace forecourt
