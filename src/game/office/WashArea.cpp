/*
 * Takes a car through a timed wash and hands it back. StartArea takes the car, StartWash fixes it
 * in place and starts the clock, and OnUpdate runs the clock until DoneWash cleans the car.
 * DoneWash and LoseCar both release it through LetGoOfCar, which undoes what StartWash did to its
 * parent, physics and doors.
 */
#include "game/office/WashArea.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"

namespace forecourt {
namespace {

void SetEnterable(Car& car, bool enterable) {
    if (car.carSettings) car.carSettings->SetEnterable(enterable);
}

}  // namespace

float WashArea::WashLength() const { return BySkill(speedSkill, washHighTime, washLowTime); }

float WashArea::GetPrice() {
    washPrice = BySkill(priceSkill, washHighPrice, washLowPrice);
    return washPrice;
}

bool WashArea::CheckCarForStartArea() {
    if (isWash) {
        // Back to watch it, from where it was first shown.
        CarAreaBase::StartArea();
        EventManager::UIEvents().OpenWashPanel(this);
        return false;
    }
    const Car* car = TriggerCar();
    // No car also gives true, so that StartArea runs and tells the player that there is none.
    if (!car || car->carDirt->Washable()) return true;
    ShowNotUsable();
    return false;
}

void WashArea::StartArea() {
    if (!TriggerCar()) return ShowNoCar();
    CarAreaBase::StartArea();
    TakeTriggerCar();
    EventManager::UIEvents().OpenWashPanel(this);
}

void WashArea::StartWash() {
    if (isWash || !currentCar) return;
    Car& car = *currentCar;
    SetEnterable(car, false);
    RunBrushes(true);
    washTime = 0;
    washRatio = 0;
    // The length is fixed at the start, so a speed skill unlocked during a wash counts from the
    // next one.
    washMaxTime = WashLength();
    isWash = true;

    Node& node = car.GetNode();
    // The parent is set before the moves, whose targets are the zero position and rotation local
    // to carParent.
    node.SetParent(*carParent);
    // Physics must not push the body while the tweens move it.
    if (auto* body = node.Get<RigidBody>()) body->SetKinematic(true);
    tween::LocalMove(node, {}, settleSeconds);
    tween::LocalRotate(node, Quat(1, 0, 0, 0), settleSeconds);
}

void WashArea::OnUpdate() {
    CarAreaBase::OnUpdate();
    if (!isWash) return;
    // After 30 of 120 seconds the ratio is .25. It is taken before this frame's time is added.
    washRatio = washTime / washMaxTime;
    if (washTime > washMaxTime) return DoneWash();
    washTime += Time::Delta();
}

void WashArea::DoneWash() {
    UpdateAchievement();
    RunBrushes(false);
    if (currentCar) currentCar->carDirt->CloseAllDirty();
    isWash = false;
    LetGoOfCar();
    Report("Car_washed_successfully", "tutorial_shop_carwash");
}

void WashArea::LoseCar() {
    if (isWash) RunBrushes(false);
    isWash = false;
    washTime = washRatio = 0;
    LetGoOfCar();
}

void WashArea::LetGoOfCar() {
    // Held in a local because the steps after FreeBay still need the car, whatever currentCar is
    // by then.
    const Ref<Car> car = currentCar;
    FreeBay();
    if (!car) return;
    Node& node = car->GetNode();
    // A car lost within the half second of settling would otherwise still be drawn to its place in
    // the bay.
    tween::Kill(node);
    // Detaches the car only if the bay still holds it, so a parent given to it elsewhere is kept.
    if (node.Parent() == carParent.Get()) node.Detach();
    if (auto* body = node.Get<RigidBody>()) body->SetKinematic(false).SetInterpolated(true);
    SetEnterable(*car, true);
    // A car sold or staked meanwhile has left the player's hands, and keeps the state it was given.
    if (car->carStates.isBuying) car->SetCarState(Car::ID::Idle);
}

void WashArea::RunBrushes(bool on) {
    for (Animator* brushes : {rotateObject1.Get(), rotateObject2.Get()})
        if (brushes) brushes->SetBool("Work", on);
    if (foamParticle) on ? foamParticle->Play() : foamParticle->Stop();
    if (workSound) on ? workSound->Play() : workSound->Stop();
}

void WashArea::NewFakeCar(Node& car, float seconds) {
    CarAreaBase::NewFakeCar(car, seconds);
    RunBrushes(true);
}

void WashArea::DestoryFakeCar() {
    const bool hadOne = fakeCar;
    CarAreaBase::DestoryFakeCar();
    // A real wash in progress keeps its brushes when the fake car goes.
    if (hadOne && !isWash) RunBrushes(false);
}

}  // namespace forecourt
