/*
 * Drives a four-wheeled car. Each fixed step takes the driver's input, chooses a gear, turns the
 * front wheels, sets drive and brake on the wheels, then burns fuel and adds boost and drag; the
 * wheel nodes are posed later in the frame. Init has to run first, as it sorts the lights and
 * builds the wheels. The order within a step matters: the gear is chosen from the revs of the step
 * before, and that choice may swap the two pedals. UpdateRest lets a sleeping, switched-off car
 * stop its work.
 */
#include "kits/vehicle/VehicleController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheels.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"
#include "kits/vehicle/DrivingAids.h"
#include "kits/vehicle/HandlingPreset.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

constexpr float displaySeconds = .3f, engineStartSeconds = 1, indicatorSeconds = .5f;

constexpr float gravity = 9.81f, defaultMass = 1300;
/// The spring's rest length at a stored suspension value of 0.5, where the wheel nodes are drawn.
constexpr float builtRestLength = .3f, slammedRestLength = .2f, liftedRestLength = .4f;
/// Of the engine's torque, what reaches the wheels.
constexpr float driveEfficiency = .85f;
/// Of the pull that the top gear has left at the limiter, what the air takes at top speed.
constexpr float dragShareAtTop = .75f;
// A share of the car's weight. DriveWheels spreads it over the wheels as brake, and ChooseGear
// takes it off the pull left for drag.
constexpr float rollingResistance = .012f;
/// The shares of the brake at the front and at the back, each wheel. The front wheels lock first, so that a car
/// braked too hard ploughs on straight rather than spinning.
constexpr float frontBrakeShare = 1.3f, rearBrakeShare = .6f;
/// Times the car's weight that a wheel's handbrake or a held car's brakes hold.
constexpr float handBrakeWeight = 1.5f, holdWeight = 2;
// For this long after a shift no drive reaches the wheels and the automatic box picks no gear by
// engine speed.
constexpr float shiftSecondsEach = .25f;
/// Metres a second: slower counts as standing.
constexpr float standingSpeed = .3f;
/// Degrees a second at which the front wheels follow the steering, towards the middle and away from it.
constexpr float steerRate = 140, steerReturnRate = 220;
/// At this speed, in metres a second, the lock has halved.
constexpr float halfLockSpeed = 9;
/// A full turbo adds this share of torque, after spooling up for about this long.
constexpr float turboGain = .3f, turboSpoolSeconds = 1.2f;
/// Nitrous pushes with this share of the car's weight; a full bottle lasts so long and refills in so long.
constexpr float nosThrust = .15f, nosSeconds = 6, nosRefillSeconds = 60;
// The fuel burnt with the accelerator released, as a share of the full rate.
constexpr float idleBurnShare = .05f;
/// Below this, a held car that has stopped is put to sleep after `restSeconds`.
constexpr float restSpeed = .15f, restSeconds = .5f;

float SuspensionLength(float stored) {
    return Lerp(slammedRestLength, liftedRestLength, std::clamp(stored, .01f, 1.f));
}
// Keeps .05 of the spring out of its travel: a rest length of .2 allows .15, and from .25 upwards
// the travel stays at .2.
float TravelFor(float restLength) { return std::min(.2f, restLength - .05f); }

/// The share of the engine's pull that each wheel gets: front left, front right, rear left, rear right.
std::array<float, 4> DriveShares(WheelDrive drive) {
    // Each row adds up to 1, so EngineForce can use the shares as weights for a mean wheel speed
    // without dividing.
    switch (drive) {
        case WheelDrive::FWD: return {.5f, .5f, 0, 0};
        case WheelDrive::RWD: return {0, 0, .5f, .5f};
        case WheelDrive::AWD: return {.25f, .25f, .25f, .25f};
        case WheelDrive::BIASED: return {.15f, .15f, .35f, .35f};
    }
    return {};
}

/// The first gear against the top, by the number of gears.
float GearSpread(int gearCount) { return std::clamp(2.4f + .2f * static_cast<float>(gearCount), 2.6f, 4.2f); }

void OpenAll(const std::vector<VehicleLight*>& lights, bool isBig) {
    for (VehicleLight* light : lights) light->Open(isBig);
}
void CloseAll(const std::vector<VehicleLight*>& lights) {
    for (VehicleLight* light : lights) light->Close();
}

}  // namespace

void VehicleController::Init() {
    // Emptied first, so that a second Init does not list a light twice.
    for (auto* list : {&allLights, &headLights, &brakeLights, &reverseLights, &IndicatorLights, &InLights})
        list->clear();
    for (VehicleLight* each : GetNode().GetAllInChildren<VehicleLight>()) {
        VehicleLight& light = *each;
        allLights.push_back(&light);
        using Type = VehicleLight::LightType;
        switch (light.lightType) {
            case Type::HeadLight: headLights.push_back(&light); break;
            case Type::BrakeLight: brakeLights.push_back(&light); break;
            case Type::ReverseLight: reverseLights.push_back(&light); break;
            case Type::InLight: InLights.push_back(&light); break;
            case Type::IndicatorLeft:
            case Type::IndicatorRight: IndicatorLights.push_back(&light); break;
        }
        light.Init(*this);
    }
    BuildWheels();
}

void VehicleController::BuildWheels() {
    Node& car = GetNode();
    body = car.Get<RigidBody>();
    if (!body) body = car.Add<RigidBody>(defaultMass);
    // The exchange returns the old flag, so building again adds no second listener.
    if (!std::exchange(hearsBody, true)) Listen(body->sleepChanged, [this](bool) { UpdateRest(); });
    if (!hornSound)
        hornSound =
            car.AddChild("Horn Sound").Add<AudioSource>(Sound{.spatialBlend = 1, .group = audioGroup::vehicles});
    // The wheels are built once and need four nodes. Without them the car still has its body and
    // horn, but OnFixedStep does nothing.
    if (wheels || wheelNodes.size() < 4) return;
    wheels = car.Add<Wheels>();
    wheels->SetEnabled(IsEnabled());
    // Undoes the car's rotation, so that the rest rotations stored below are relative to the car
    // and hold whichever way it faces.
    const Quat unturn = glm::conjugate(car.Rotation());
    Vec3 middle;
    float lowest = 0;
    wheelRests.clear();
    for (int i = 0; i < 4; ++i) {
        const Node* node = wheelNodes[i].Get();
        const Vec3 hub = node ? car.ToLocal(node->Position()) : Vec3();
        const float rest = i < 2 ? frontSuspensionDistance : rearSuspensionDistance;
        // The connection lies builtRestLength above the drawn hub, so a different rest length
        // raises or lowers the car. One spring can push with up to four times the car's weight.
        wheels->Add({.connection = hub + axis::up * builtRestLength,
                     .radius = wheelRadius,
                     .restLength = rest,
                     .travel = TravelFor(rest),
                     .maxForce = body->Mass() * gravity * 4});
        wheelRests.push_back(node ? unturn * node->Rotation() : Quat());
        middle += hub / 4.f;
        // The first hub seeds the minimum. Comparing with the initial 0 would give a wrong answer
        // when all hubs lie above the car's origin.
        lowest = i == 0 ? hub.y : std::min(lowest, hub.y);
    }
    // The lowest hub less the wheel's radius is road level, so centreOfMassHeight counts from the
    // road and not from the car's origin.
    body->SetCentreOfMass({middle.x, lowest - wheelRadius + centreOfMassHeight, middle.z});
    if (steeringWheelNode) steeringWheelRest = steeringWheelNode->LocalRotation();
    sound.Build(car, engineSounds.get(), tyreSqueal);
}

// Runs the controller for displaySeconds, then switches it off unless the car has been bought. The
// flag is read when the time is up, so an OnBuy in between keeps it on.
void VehicleController::UpdateController() {
    SetEnabled(true);
    After(displaySeconds, [this] {
        if (!isBought) SetEnabled(false);
    });
}

void VehicleController::OnBuy() {
    isBought = true;
    SetEnabled(true);
    for (VehicleLight* light : allLights) light->GetNode().SetActive(true);
}

void VehicleController::StartEngine() {
    // isStarting covers the second before engineRunning becomes true, when another press would
    // start a second routine.
    if (carIsNotUsable || engineRunning || isStarting) return;
    if (useFuelConsumption && fuelTank <= 0) return;
    Start(EngineStart());
}

Routine VehicleController::EngineStart() {
    isStarting = true;
    // Has to follow isStarting, which UpdateRest reads; otherwise a sleeping car would be kept at
    // rest during its start.
    UpdateRest();
    onEngineStart();
    if (engineSounds && engineSounds->EngineStart && hornSound) hornSound->PlayOneShot(engineSounds->EngineStart);
    co_await Seconds{engineStartSeconds};
    isStarting = false;
    engineRunning = true;
    fuelInput = 1;
    co_await Seconds{engineStartSeconds};
}

void VehicleController::KillEngine() {
    if (!engineRunning) return;
    fuelInput = 0;
    engineRunning = false;
    CloseAll(allLights);
    // Comes after engineRunning is cleared, so that a car already asleep can rest at once. One
    // still moving rests later, when its body falls asleep.
    UpdateRest();
}

void VehicleController::UpdateRest() {
    // Asleep, the body cannot move by itself; only the engine, the indicators or another driver give work to do.
    const bool rest = body && body->IsSleeping() && !engineRunning && !isStarting &&
                      indicatorsOn == IndicatorsOn::Off && !externalController;
    SetResting(rest);
    if (wheels) wheels->SetResting(rest);
    // The listed behaviours rest and wake with the car; those that no longer exist are skipped.
    for (const Ref<Behaviour>& other : restingWithCar)
        if (other) other->SetResting(rest);
}

void VehicleController::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

// While canControl and engineRunning both hold, ReadInputs replaces these values in the next step,
// so they last only once one of the two is false.
void VehicleController::ExitStop() {
    throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 1, boostInput = 0;
}

// NGear acts as neutral without touching gear: no drive reaches the wheels and CurrentGear shows
// 0, yet Repair brings the earlier gear back.
void VehicleController::SetCarNotUsable(bool notUsable) { carIsNotUsable = NGear = notUsable; }

void VehicleController::Repair() { carIsNotUsable = NGear = false; }

bool VehicleController::LightsObey() const { return canControl && !externalController && engineRunning; }

void VehicleController::OnLowBeamHeadlights() { SwitchBeam(lowBeamHeadLightsOn, highBeamHeadLightsOn, false); }
void VehicleController::OnHighBeamHeadlights() { SwitchBeam(highBeamHeadLightsOn, lowBeamHeadLightsOn, true); }

void VehicleController::SwitchBeam(bool& beam, bool& otherBeam, bool isBig) {
    if (!LightsObey()) return;
    // Clearing the other beam first makes this a change-over: with low on, asking for high leaves
    // only high set. Asking for the lit beam again switches it off.
    otherBeam = false;
    beam = !beam;
    if (!beam) {
        CloseAll(InLights);
        CloseAll(headLights);
        // With the pedal at .1 or more the brake lights stay lit, since they are showing braking
        // as well.
        if (brake < .1f) CloseAll(brakeLights);
        return;
    }
    OpenAll(InLights, false);
    OpenAll(headLights, isBig);
    // Those already on are left alone, so that lights opened big by braking are not reopened
    // small.
    for (VehicleLight* light : brakeLights)
        if (!light->isOn) light->Open(false);
}

// Touches the lights only when the pedal goes down or comes fully up, which isBrake remembers.
// With the engine off the value is still stored, but the lights do not change.
void VehicleController::InputBrake(float value) {
    brake = value;
    if (!engineRunning) return;
    if (isBrake && value == 0) {
        isBrake = false;
        // With a beam on, the brake lights double as tail lights, so releasing the pedal returns
        // them to small rather than closing them.
        if (lowBeamHeadLightsOn || highBeamHeadLightsOn)
            OpenAll(brakeLights, false);
        else
            CloseAll(brakeLights);
    } else if (!isBrake && value > 0) {
        isBrake = true;
        OpenAll(brakeLights, true);
    }
}

// Goes past LightsObey and the beam flags, so it works with the engine off and does not alter
// which beam counts as chosen.
void VehicleController::OpenLowLightForTuning(bool on) {
    if (on)
        OpenAll(headLights, false);
    else
        CloseAll(headLights);
}

void VehicleController::OnIndicatorRight() { SwitchIndicators(IndicatorsOn::Right); }
void VehicleController::OnIndicatorLeft() { SwitchIndicators(IndicatorsOn::Left); }
void VehicleController::OnIndicatorHazard() { SwitchIndicators(IndicatorsOn::All); }

void VehicleController::SwitchIndicators(IndicatorsOn mode) {
    if (!LightsObey()) return;
    // On a change to hazards, every indicator gets Off first, whichever side was in use, before
    // they all get the new mode.
    if (mode == IndicatorsOn::All && indicatorsOn != IndicatorsOn::All)
        for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(IndicatorsOn::Off);
    // The same choice twice switches off: Left during Left gives Off, while Right during Left
    // gives Right.
    indicatorsOn = indicatorsOn == mode ? IndicatorsOn::Off : mode;
    indicatorTimer = 0;
    for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(indicatorsOn);
    UpdateRest();
}

void VehicleController::BlinkIndicators(float seconds) {
    if (!engineRunning || indicatorsOn == IndicatorsOn::Off) return;
    indicatorTimer += seconds;
    // The timer restarts from 0 and drops the remainder, so frames of .2 seconds flip the lights
    // every .6 seconds.
    if (indicatorTimer <= indicatorSeconds) return;
    indicatorTimer = 0;
    for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(indicatorsOn);
}

void VehicleController::OnHorn() {
    if (hornSound && hornClip) hornSound->PlayOneShot(hornClip);
}

void VehicleController::OnGearShiftUp() { ShiftTo(gear + 1); }
void VehicleController::OnGearShiftDown() { ShiftTo(gear - 1); }

void VehicleController::ShiftTo(int newGear) {
    newGear = std::clamp(newGear, -1, gearCount);
    // ChooseGear often passes the gear already in use. Without this return, shiftSeconds would
    // restart over and over and keep cutting the drive.
    if (newGear == gear) return;
    gear = newGear;
    shiftSeconds = shiftSecondsEach;
    if (steerWheel) steerWheel->Gear();
    if (gear < 0)
        OpenAll(reverseLights, false);
    else
        CloseAll(reverseLights);
}

void VehicleController::SetSuspension(float front, float rear) {
    // Kept even when there are no wheels yet, because BuildWheels reads both lengths.
    frontSuspensionDistance = SuspensionLength(front);
    rearSuspensionDistance = SuspensionLength(rear);
    if (!wheels) return;
    for (int i = 0; i < wheels->Count(); ++i) {
        Wheels::Wheel& wheel = (*wheels)[i];
        wheel.restLength = i < 2 ? frontSuspensionDistance : rearSuspensionDistance;
        wheel.travel = TravelFor(wheel.restLength);
    }
    // A sleeping body would not settle to its new height.
    body->WakeUp();
}

// Metres a second become kilometres an hour: 10 gives 36.
float VehicleController::Speed() const { return body ? glm::length(body->Velocity()) * 3.6f : 0; }
float VehicleController::EngineRPM() const { return rpm; }
int VehicleController::CurrentGear() const { return NGear ? 0 : gear; }
bool VehicleController::WantsGearUp() const {
    // Until laidOutGears matches gearCount, the gearbox still holds ratios for another number of
    // gears, and Choose would judge by those.
    return !NGear && gear >= 1 && gear < gearCount && shiftSeconds == 0 && laidOutGears == gearCount &&
           gearbox.Choose(gear, rpm, gearShiftUp, gearShiftDown) > gear;
}
float VehicleController::NosLeft() const { return nosLeft; }
bool VehicleController::IsSkidding() const { return skid > .2f; }

void VehicleController::OnEnable() {
    if (wheels) wheels->SetEnabled(true);
}

void VehicleController::OnDisable() {
    if (!wheels) return;
    wheels->SetEnabled(false);
    // Without its wheels it would sink onto its body; one that stands stays where they held it.
    if (body && body->IsLive() && glm::length(body->Velocity()) < 1) body->Sleep();
}

void VehicleController::OnFixedStep() {
    if (!wheels || !body || wheels->Count() < 4 || body->IsKinematic()) return;
    // Held means that nobody drives: there is no external controller, and either control is taken
    // away or the engine is off.
    const bool isHeld = !externalController && (!canControl || !engineRunning);
    // A parked car that sleeps costs nothing more; its brakes were set before it fell asleep.
    if (isHeld && body->IsSleeping()) {
        // An engine left idling still uses fuel while the car sleeps, until the tank runs dry and
        // KillEngine stops it.
        if (engineRunning) BurnFuel(0);
        return;
    }
    ReadInputs();
    // Tells OnLateUpdate that the wheel nodes need posing again.
    wheelsShown = false;
    const Vec3 velocity = body->Velocity();
    const float forwardSpeed = glm::dot(velocity, GetNode().Rotation() * axis::forward);
    // Local copies, because ChooseGear swaps the pedals in reverse and the stored inputs must keep
    // their meaning.
    float accelerator = throttleInput, brakePedal = brakeInput;
    if (isHeld) accelerator = 0;
    ChooseGear(forwardSpeed, glm::length(velocity), accelerator, brakePedal);
    Steer(std::abs(forwardSpeed));
    DriveWheels(accelerator, brakePedal, forwardSpeed);
    BurnFuel(accelerator);
    Boost(accelerator);
    // The air holds it back as the square of its speed.
    const Vec3 flat = Flat(velocity);
    // Relies on ChooseGear having laid out dragCoefficient earlier in the step.
    body->AddForce(-flat * glm::length(flat) * dragCoefficient);
    if (isHeld) Hold(glm::length(velocity));
    skid = 0;
    for (int i = 0; i < wheels->Count(); ++i) {
        const Wheels::Reading& reading = wheels->Read(i);
        if (!reading.contact || glm::length(velocity) < 2) continue;
        // The worst wheel decides, not the mean. A locked or spinning wheel counts as 1 and a
        // sideways slide above 2.5 as at least .5; IsSkidding answers yes above .2.
        skid = std::max({skid, reading.slip * 2, reading.isLocked || reading.isSpinning ? 1.f : 0.f,
                         std::abs(reading.sideSpeed) > 2.5f ? .5f : 0.f});
    }
}

void VehicleController::ReadInputs() {
    if (canControl && engineRunning) {
        throttleInput = gas;
        brakeInput = brake;
        steerInput = steering;
        handbrakeInput = handBrake;
        // With the engine off only throttle and boost are cleared. If control is lost while it
        // runs, the inputs stay as last set.
        boostInput = nos;
    } else if (!externalController && !engineRunning) {
        throttleInput = boostInput = 0;
    }
}

void VehicleController::ChooseGear(float forwardSpeed, float speed, float& accelerator, float& brakePedal) {
    if (laidOutGears != gearCount || laidOutSpeed != maxSpeed || laidOutRPM != maxRPM) {
        laidOutGears = gearCount, laidOutSpeed = maxSpeed, laidOutRPM = maxRPM;
        gearbox.Configure(gearCount, maxSpeed / 3.6f, maxRPM, wheelRadius, GearSpread(gearCount));
        const EngineTorqueCurve curve{lowRPM, maxEngineTorqueRPM, maxRPM, maxEngineTorque};
        // Taken at 97% of the limiter, because the curve gives 0 at the limiter itself.
        const float topPull = curve.Torque(maxRPM * .97f) * gearbox.Ratio(gearCount) * driveEfficiency / wheelRadius;
        const float rolling = rollingResistance * body->Mass() * gravity;
        const float topSpeed = maxSpeed / 3.6f;
        // Sets drag so that air and rolling together take dragShareAtTop of the pull at top speed,
        // leaving some to reach it. With a pull of 2,000, rolling of 153 and 50 metres a second:
        // (1,500 - 153) / 2,500 = .54. The floor of 0 keeps drag from pushing the car on.
        dragCoefficient = std::max(topPull * dragShareAtTop - rolling, 0.f) / (topSpeed * topSpeed);
    }
    // Ends at exactly 0, which the tests for shiftSeconds == 0 depend on.
    shiftSeconds = std::max(shiftSeconds - Time::fixedStep, 0.f);
    const float dt = Time::fixedStep;
    if (automaticGear && PerRun<VehicleOptions>().automaticGear && !NGear) {
        // Holding the brake at a standstill reverses; the accelerator brings it back.
        const bool wantsBack = brakePedal > .1f && accelerator < .1f && speed < standingSpeed;
        // A lapse in any condition resets the count, so the brake must be held for .3 seconds
        // without a break.
        reverseSeconds = gear >= 1 && wantsBack ? reverseSeconds + dt : 0;
        if (gear == 0 && accelerator > .1f) ShiftTo(1);
        if (reverseSeconds > .3f) ShiftTo(-1);
        // Waits until the car has almost stopped rolling back; before that, the swapped
        // accelerator brakes it.
        if (gear == -1 && accelerator > .1f && forwardSpeed > -standingSpeed) ShiftTo(1);
        // In reverse the brake pedal drives and the accelerator brakes. This follows the shifts
        // above, so the step that leaves reverse already uses the pedals the normal way round.
        if (gear == -1)
            std::swap(accelerator, brakePedal);
        else if (gear >= 1 && shiftSeconds == 0) {
            // One wheel from each axle stands for both, which covers front, rear and four-wheel
            // drive.
            const bool spins = wheels->Read(2).isSpinning || wheels->Read(0).isSpinning;
            const int chosen = gearbox.Choose(gear, rpm, gearShiftUp, gearShiftDown);
            // Revs raised by wheelspin could change up into a gear that the road turns so slowly that the box
            // changes straight back down, and it would hunt between the two.
            const float landing = std::abs(forwardSpeed) / wheelRadius * 60 / (2 * pi) * gearbox.Ratio(chosen);
            const bool huntsBack =
                chosen > gear && gearbox.Choose(chosen, landing, gearShiftUp, gearShiftDown) < chosen;
            // Changes down go through at once; changes up wait until the wheels grip and the new
            // gear would last.
            if (chosen < gear || (!spins && !huntsBack)) ShiftTo(chosen);
        }
    }
    direction = gear == -1 ? -1 : 1;
}

void VehicleController::Steer(float speed) {
    // The lock is full at a standstill, half at 9 metres a second, and from 51 upwards stays at
    // .15 of maxSteerAngle.
    const float lock = maxSteerAngle * std::clamp(1 / (1 + speed / halfLockSpeed), .15f, 1.f);
    const float wanted = std::clamp(steerInput, -1.f, 1.f) * lock;
    // Compares sizes, not sides: swinging from 20 degrees to -20 uses the slower rate all the way.
    const float rate = std::abs(wanted) < std::abs(steerAngle) ? steerReturnRate : steerRate;
    steerAngle += std::clamp(wanted - steerAngle, -rate * Time::fixedStep, rate * Time::fixedStep);
}

// Moves rpm on by one step as well as returning the total force at the wheels, so it should run
// once a step. The force is negative in reverse or when the engine holds the car back.
float VehicleController::EngineForce(float accelerator) {
    const float dt = Time::fixedStep;
    const int inGear = NGear ? 0 : gear;
    const float ratio = gearbox.Ratio(inGear);
    const std::array<float, 4> shares = DriveShares(wheelType);
    float wheelSpin = 0;
    // Undriven wheels have a share of 0 and do not affect the revs.
    for (int i = 0; i < 4; ++i) wheelSpin += std::abs(wheels->Read(i).spinRate) * shares[i];
    const float wheelRPM = wheelSpin * 60 / (2 * pi);
    const bool engaged = engineRunning && inGear != 0 && shiftSeconds == 0;
    if (!engineRunning) {
        rpm = std::max(rpm - 3000 * dt, 0.f);
    } else if (inGear == 0) {
        const float free = lowRPM + accelerator * (maxRPM - lowRPM);
        // Revs rise twice as fast as they fall. The cap of 1 keeps a long step from overshooting
        // the target.
        rpm += (free - rpm) * std::min(1.f, dt * (free > rpm ? 4.f : 2.f));
    } else {
        // The clutch slips below this, so that the car pulls away from a standstill.
        const float launch = lowRPM + accelerator * (Lerp(lowRPM, maxEngineTorqueRPM, .7f) - lowRPM);
        // At a standstill wheelRPM is 0 and launch wins: with idle at 1000, the torque peak at
        // 5500 and full accelerator it is 4150.
        rpm = std::max(wheelRPM * ratio, launch);
    }
    // Torque gives 0 at maxRPM, so wheels that would turn the engine faster get no pull until they
    // slow.
    rpm = std::min(rpm, maxRPM);
    // Returns only after rpm has moved, so that the revs still change in neutral and during a
    // shift.
    if (!engaged) return 0;
    torqueCurve = {lowRPM, maxEngineTorqueRPM, maxRPM, maxEngineTorque};
    float torque = torqueCurve.Torque(rpm) * accelerator;
    if (useTurbo) torque *= 1 + turboGain * turboBoost;
    // Off the throttle the engine holds the car back a little.
    if (accelerator < .05f && rpm > lowRPM * 1.2f) torque = -.12f * maxEngineTorque * rpm / maxRPM;
    return torque * ratio * driveEfficiency / wheelRadius * (inGear < 0 ? -1.f : 1.f);
}

void VehicleController::DriveWheels(float accelerator, float brakePedal, float forwardSpeed) {
    const float pull = EngineForce(accelerator);
    const std::array<float, 4> shares = DriveShares(wheelType);
    const HandlingPreset preset = HandlingPreset::Of(handling);
    const float mass = body->Mass(), weight = mass * gravity;
    const bool isHeld = !externalController && (!canControl || !engineRunning);

    DrivingAids::Correction correction;
    if (ESP && std::abs(forwardSpeed) > 3) {
        const Wheels::Wheel &front = (*wheels)[0], &back = (*wheels)[2];
        const float wheelbase = std::max(glm::distance(front.connection, back.connection), 1.f);
        // The yaw rate of a car following its front wheels: 20 metres a second, 5 degrees and a
        // wheelbase of 2.6 give .67 radians a second.
        float wanted = forwardSpeed * std::tan(glm::radians(steerAngle)) / wheelbase;
        // The tyres cannot turn the car faster than this: a grip of 1.2 at 20 metres a second
        // allows .59, so the .67 above is cut to that.
        const float most = preset.frontGrip * gravity / std::abs(forwardSpeed);
        wanted = std::clamp(wanted, -most, most);
        const float yaw = glm::dot(body->AngularVelocity(), GetNode().Rotation() * axis::up);
        correction = DrivingAids::Stability(yaw, wanted, weight / 4);
    }

    for (int i = 0; i < 4; ++i) {
        Wheels::Wheel& wheel = (*wheels)[i];
        const Wheels::Reading& reading = wheels->Read(i);
        const bool isFront = i < 2;
        // Set before the aids below, which take this grip as their limit.
        wheel.frictionSlip = isFront ? preset.frontGrip : preset.rearGrip;
        wheel.rollInfluence = preset.rollInfluence;
        wheel.stiffness = preset.stiffness;
        wheel.compressionDamping = preset.compressionDamping;
        wheel.reboundDamping = preset.reboundDamping;
        wheel.steering = isFront ? steerAngle : 0;

        float drive = pull * shares[i] * correction.throttle;
        float braking = brakePedal * brakeTorque / wheelRadius * (isFront ? frontBrakeShare : rearBrakeShare);
        if (ABS) braking = DrivingAids::AntiLock(braking, reading, wheel.frictionSlip);
        if (TCS) drive = DrivingAids::TractionControl(drive, reading, wheel.frictionSlip);
        // Added after ABS, which therefore trims only the pedal's share; the handbrake and the
        // hold also come later and can lock a wheel.
        braking += correction.brakes[i];
        if (!isFront && handbrakeInput > .1f) {
            // Takes the engine off the rear wheels, so that it does not pull against the
            // handbrake.
            drive = 0;
            braking = std::max(braking, handbrakeInput * weight * handBrakeWeight);
        }
        if (isHeld) braking = std::max(braking, weight * holdWeight);
        wheel.engineForce = drive;
        wheel.brake = braking + rollingResistance * weight / 4;
    }
}

void VehicleController::BurnFuel(float accelerator) {
    if (!useFuelConsumption || !engineRunning) return;
    const float perSecond = fuelConsumptionRate / 10;
    // At a rate of 1, full accelerator burns .1 a second and idling .005.
    fuelTank -= perSecond * (idleBurnShare + (1 - idleBurnShare) * accelerator) * Time::fixedStep;
    if (fuelTank > 0) return;
    fuelTank = 0;
    // Clears engineRunning, so the check at the top ends later calls and the stall clip plays
    // once.
    KillEngine();
    if (hornSound && stallClip) hornSound->PlayOneShot(stallClip);
}

void VehicleController::Boost(float accelerator) {
    const float dt = Time::fixedStep;
    const bool spools = useTurbo && engineRunning && accelerator > .5f && rpm > maxRPM * .4f;
    // Spools down twice as fast as up: 1.2 seconds to fill, .6 to empty.
    turboBoost = std::clamp(turboBoost + (spools ? 1 : -2) * dt / turboSpoolSeconds, 0.f, 1.f);
    const bool burns = useNOS && engineRunning && boostInput > .1f && nosLeft > 0 && gear != 0 && !NGear;
    if (burns) {
        body->AddForce(GetNode().Rotation() * axis::forward *
                       (nosThrust * body->Mass() * gravity * boostInput * static_cast<float>(direction)));
        // The bottle drains at the same rate however far boostInput is pressed; only the push
        // scales with it.
        nosLeft = std::max(nosLeft - dt / nosSeconds, 0.f);
    } else {
        nosLeft = std::min(nosLeft + dt / nosRefillSeconds, 1.f);
    }
}

void VehicleController::Hold(float speed) {
    // Reaching restSpeed even once starts the count again.
    heldSeconds = speed < restSpeed ? heldSeconds + Time::fixedStep : 0;
    // Once the body sleeps, OnFixedStep returns early for a held car and no longer gets here.
    if (heldSeconds > restSeconds && !body->IsSleeping()) body->Sleep();
}

void VehicleController::OnUpdate() {
    if (indicatorsOn != IndicatorsOn::Off) BlinkIndicators(Time::Delta());
    sound.Update({.running = engineRunning, .rpm = rpm, .load = throttleInput, .skid = skid});
}

void VehicleController::OnLateUpdate() {
    // After the body falls asleep the nodes are posed once more for its last step, then left alone
    // until another step clears wheelsShown.
    if (!wheels || (wheelsShown && body->IsSleeping())) return;
    wheelsShown = true;
    for (int i = 0; i < wheels->Count() && i < static_cast<int>(wheelNodes.size()); ++i) {
        if (!wheelNodes[i]) continue;
        const Pose pose = wheels->WorldPose(i);
        // The rest rotation applies first, so steering and spin turn the wheel as its node was
        // mounted.
        wheelNodes[i]->SetPose({pose.position, pose.rotation * wheelRests[i]});
    }
    // Full lock turns the steering wheel by 270 degrees from its stored rest rotation, against the
    // sign of steerAngle.
    if (steeringWheelNode)
        steeringWheelNode->SetLocalRotation(steeringWheelRest *
                                            AngleAxis(-steerAngle / maxSteerAngle * 270, axis::forward));
}

void VehicleController::OnCollision(const Collision& collision) {
    const float impulse = glm::length(collision.impulse);
    // An impulse of 25,000 gives 2.5, and from 100,000 upwards the strength stays at 10. Below the
    // minimum it is 0, which sends no event.
    const float strength = impulse < minimumCollisionImpulse ? 0 : std::min(impulse / 10'000, 10.f);
    const int layer = collision.other.GetNode().Layer();
    if (strength > 0 && useDamage && damageLayers & MaskOf(layer)) onCollision({strength, collision.point, layer});
}

}  // namespace forecourt
