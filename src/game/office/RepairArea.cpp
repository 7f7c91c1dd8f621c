/*
 * Runs a repair on the lift from pricing to letting the car go. StartRepair records the starting
 * damage and starts LiftStart, which seats the car, raises it and then sets isWorking; from there
 * OnUpdate mends a little each frame until DoneRepair starts LiftEnd. isRepair spans the whole
 * sequence and isWorking only the mending, and the other methods tell the phases apart by these
 * two. LoseCar breaks off at any point and puts lift, car and mechanic back. A decorative car uses
 * the same lift and mechanic, but without the routines.
 */
#include "game/office/RepairArea.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarDamageManager.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/ui/UIEvents.h"

namespace forecourt {
namespace {

/// The runways' top, on which the car rides up.
constexpr float onTheRunways = .04f;
constexpr float rareCarPriceTimes = 5;

// A held body is kinematic, so physics does not push or drop the car while the lift carries it,
// and without interpolation it does not trail behind its node. A car with no body is left as it
// is.
void HoldStill(Car& car, bool held) {
    if (auto* body = car.GetNode().Get<RigidBody>()) body->SetInterpolated(!held).SetKinematic(held);
}

void ShowControls(Car& car, bool shown) {
    if (car.carSettings) car.carSettings->SetEnterable(shown);
}

}  // namespace

// BySkill gets the high price first here, while RepairSpeed hands it the low speed first, so keep
// the order when changing either. With the default prices a point costs 20 or 15, and 100 or 75 on
// a rare car.
float RepairArea::PricePerDamage(bool isRareCar) const {
    const float perPoint = BySkill(priceSkill, priceHighByOneDamage, priceLowByOneDamage);
    return isRareCar ? perPoint * rareCarPriceTimes : perPoint;
}

float RepairArea::RepairSpeed() const { return BySkill(speedSkill, repairLowSpeed, repairHighSpeed); }

// Also stores the rate in priceByOneDamage, which RepairPanel charges by later, so it has to run
// before a payment. At a rate of 20, damage of 3 costs 60, or 300 for a rare car. With no car it
// returns 0 and keeps the old rate.
float RepairArea::GetPrice() {
    if (!currentCar) return 0;
    const bool isRare = currentCar->backUpCarData && currentCar->backUpCarData->rareCar;
    Log::Info("damage value before: {}", PricePerDamage(false));
    priceByOneDamage = PricePerDamage(isRare);
    Log::Info("damage value after: {}", priceByOneDamage);
    return currentCar->carData.damageValue * priceByOneDamage;
}

// During a repair it opens the panel itself and answers false, so the car on the lift is not taken
// a second time. With no car at all it answers true, as StartArea has its own message for that
// case.
bool RepairArea::CheckCarForStartArea() {
    if (isRepair) {
        // Back to watch it, from where it was first shown.
        CarAreaBase::StartArea();
        EventManager::UIEvents().OpenRepairPanel(this);
        return false;
    }
    const Car* car = TriggerCar();
    if (!car || car->carDamage->Repairable()) return true;
    ShowNotUsable();
    return false;
}

void RepairArea::StartArea() {
    if (!TriggerCar()) return ShowNoCar();
    CarAreaBase::StartArea();
    // The panel reads currentCar, so it opens only when the car was really taken.
    if (TakeTriggerCar()) EventManager::UIEvents().OpenRepairPanel(this);
}

// RepairPanel calls this whenever it closes, also in the middle of a repair, and then the car must
// stay on the lift.
void RepairArea::ReleaseCar() {
    if (isRepair || isWorking) return;
    FreeBay();
}

void RepairArea::StartRepair() {
    if (isRepair || !currentCar) return;
    Car& car = *currentCar;
    // The full damage has to be noted before mending begins, as OnUpdate measures progress against
    // it.
    startDamage = car.carData.damageValue;
    car.SetCarState(Car::ID::Repair);
    // Fixed for the whole repair; a skill unlocked meanwhile counts from the next one.
    repairSpeed = RepairSpeed();
    currentPartID = 1;
    currentPartRatio = 0;
    repairRatio = 0;
    isRepair = true;
    // Four damaged parts give 0.25 each. With none the division gives infinity, which OnUpdate
    // turns back into 0 parts, and FollowParts then reports a ratio of 0.
    onePartRatio = 1 / static_cast<float>(car.carData.damagedParts.size());
    ShowControls(car, false);
    // Saved while it is up in the air, it is kept standing on the floor below.
    car.restingPlace = carParent;
    Start(LiftStart());
}

// Each wait lasts as long as the move started before it, so the steps follow one another: 0.05 +
// 0.5 + 5 + 0.5 = 6.05 seconds until mending begins.
Routine RepairArea::LiftStart() {
    Node& car = currentCar->GetNode();
    // As a child of the platform the car rises with it, and only the platform has to be moved.
    car.SetParent(*liftParent);
    HoldStill(*currentCar, true);
    co_await Seconds{settleSeconds};

    // Onto the runways, square with the bay.
    const Vec3 seat = liftParent->ToLocal(carParent->Position()) + Vec3(0, onTheRunways, 0);
    // The seat is worked out while the lift is still down; measured from a raised platform, the
    // same spot on the floor would come out lower.
    tween::LocalMove(car, seat, alignSeconds);
    // The target is local to the platform, so the platform's own rotation is taken out; the car
    // then faces the way carParent does.
    tween::LocalRotate(car, glm::inverse(liftParent->Rotation()) * carParent->Rotation(), alignSeconds);
    co_await Seconds{alignSeconds};

    if (startSound) startSound->Play();
    tween::LocalMoveY(*liftParent, raisedHeight, liftSeconds);
    co_await Seconds{liftSeconds};

    PlaceMechanic(workPos, walkSeconds);
    co_await Seconds{walkSeconds};
    SetWorking(true);
    // Set last, so OnUpdate takes off no damage before the mechanic is in place.
    isWorking = true;
}

void RepairArea::OnUpdate() {
    CarAreaBase::OnUpdate();
    if (!isRepair || !isWorking) return;
    // Damage of 8 at the start and 6 now gives 1 - 6/8 = 0.25. A start of 0 counts as finished,
    // which also avoids dividing by it.
    repairRatio = startDamage > 0 ? 1 - currentCar->carData.damageValue / startDamage : 1;
    // The number of parts is won back from the share fixed at the start, so it stays the same for
    // the whole repair. It is rounded because 1 / (1 / n) need not come out exactly whole.
    const auto [part, ratio] = FollowParts(repairRatio, static_cast<int>(std::lround(1 / onePartRatio)), currentPartID);
    currentPartID = part;
    currentPartRatio = ratio;
    if (currentCar->carDamage->Repair(Time::Delta() * repairSpeed)) DoneRepair();
}

// With 4 parts, part 2 current and 0.4 of the repair done, a slice is 0.25 and part 2 starts at
// 0.25, so its ratio is (0.4 - 0.25) / 0.25 = 0.6. A call moves on by one part at most.
RepairArea::PartProgress RepairArea::FollowParts(float repairRatio, int parts, int currentPart) {
    if (parts <= 0) return {currentPart, 0};
    const float slice = 1 / static_cast<float>(parts), from = slice * static_cast<float>(currentPart - 1);
    const float ratio = std::clamp((repairRatio - from) / slice, 0.f, 1.f);
    return {repairRatio > from + slice ? currentPart + 1 : currentPart, ratio};
}

void RepairArea::DoneRepair() {
    UpdateAchievement();
    // Stops OnUpdate from mending, and so from coming here again, while isRepair stays set until
    // the car is down.
    isWorking = false;
    currentCar->carDamage->OnRepair();
    Start(LiftEnd());
    Report("Car_repaired_successfully", "tutorial_Car_repaired_successfully");
}

Routine RepairArea::LiftEnd() {
    PlaceMechanic(idlePos, walkSeconds);
    SetWorking(false);
    // The mechanic walks clear before the platform starts to sink.
    co_await Seconds{walkSeconds};

    if (startSound) startSound->Play();
    tween::LocalMoveY(*liftParent, loweredHeight, liftSeconds);
    co_await Seconds{liftSeconds};

    // The car is put right before the bay is freed, while currentCar still leads to it.
    if (currentCar) RestoreCar(*currentCar);
    FreeBay();
    isRepair = false;
}

void RepairArea::RestoreCar(Car& car) {
    Node& node = car.GetNode();
    // Only a car still on the platform is set down on the bay; one that has been moved elsewhere
    // keeps its place.
    if (node.IsWithin(*liftParent)) {
        node.Detach();
        node.SetPose(carParent->GetPose());
    }
    HoldStill(car, false);
    car.restingPlace = nullptr;
    // Another state given to the car in the meantime is not overwritten.
    if (car.CurrentStateID() == Car::ID::Repair) car.SetCarState(Car::ID::Idle);
    if (car.carStates.isBuying) ShowControls(car, true);
}

void RepairArea::LoseCar() {
    // First of all, so that neither lift routine wakes up later and goes on with a car that has
    // left.
    StopRoutines();
    if (currentCar) {
        Node& node = currentCar->GetNode();
        const bool wasOnTheLift = node.IsWithin(*liftParent);
        // The seating moves aim at a place local to the platform and would drag the car off once
        // it is detached.
        tween::Kill(node);
        if (wasOnTheLift) node.Detach();
        HoldStill(*currentCar, false);
        currentCar->restingPlace = nullptr;
        if (currentCar->CurrentStateID() == Car::ID::Repair) currentCar->SetCarState(Car::ID::Idle);
        if (currentCar->carStates.isBuying) ShowControls(*currentCar, true);
    }
    FreeBay();
    isRepair = isWorking = false;
    SetWorking(false);
    PlaceMechanic(idlePos, walkSeconds);
    // A lift still on its way up would otherwise be pulled both ways.
    tween::Kill(*liftParent);
    tween::LocalMoveY(*liftParent, loweredHeight, liftSeconds);
}

void RepairArea::SetWorking(bool working) {
    if (anim) anim->SetBool("Work", working);
    if (workSound) working ? workSound->Play() : workSound->Stop();
    if (sparkEffect) working ? sparkEffect->Play() : sparkEffect->Stop();
}

// Zero seconds sets him there at once, as for the decorative car. A walk still under way is ended
// first, or it would carry him off again.
void RepairArea::PlaceMechanic(const Ref<Node>& spot, float seconds) {
    if (!employee || !spot) return;
    tween::Kill(*employee);
    if (seconds <= 0) {
        employee->SetPose(spot->GetPose());
        return;
    }
    tween::Move(*employee, spot->Position(), seconds);
    tween::Rotate(*employee, spot->Rotation(), seconds);
}

void RepairArea::NewFakeCar(Node& car, float seconds) {
    CarAreaBase::NewFakeCar(car, seconds);
    car.SetParent(*liftParent);
    car.SetLocalPose({liftParent->ToLocal(carParent->Position()) + Vec3(0, onTheRunways, 0),
                      glm::inverse(liftParent->Rotation()) * carParent->Rotation()});
    PlaceMechanic(workPos, 0);
    tween::Kill(*liftParent);
    tween::LocalMoveY(*liftParent, raisedHeight, fakeLiftSeconds);
    SetWorking(true);
}

// Without the check at the top, a call with no decorative car would lower the lift and send the
// mechanic away in the middle of a real repair.
void RepairArea::DestoryFakeCar() {
    if (!fakeCar) return;
    CarAreaBase::DestoryFakeCar();
    PlaceMechanic(idlePos, 0);
    tween::Kill(*liftParent);
    tween::LocalMoveY(*liftParent, loweredHeight, fakeLiftSeconds);
    SetWorking(false);
}

}  // namespace forecourt
