/*
 * Lowers and raises the truck's two ramps and hands the cars on each deck over between driving and
 * being carried. Both public controls meet in ControlFloor, which starts a routine, Unload or
 * Load, that spreads the steps over time. The ramp animator's "Slide" flag is the shared record of
 * whether a deck is down: Fix reads it to decide about the wheels, and Load reads it again after
 * its last wait. The cars come from the deck triggers' lists, asked for afresh at each step.
 */
#include "game/cars/TruckLifterControl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/cars/DeckCarTrigger.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

constexpr const char* slide = "Slide";

void SetInterpolated(Node& car, bool on) {
    if (RigidBody* body = car.Get<RigidBody>()) body->SetInterpolated(on);
}

void SetControllerOn(Node& car, bool on) {
    if (VehicleController* controller = car.Get<VehicleController>()) controller->SetEnabled(on);
}

}  // namespace

void TruckLifterControl::OnWake() {
    if (upperFloorSlider) upperFloorLifterAudio = upperFloorSlider->GetNode().Get<AudioSource>();
    if (lowerFloorSlider) LowerFloorLifterAudio = lowerFloorSlider->GetNode().Get<AudioSource>();
}

void TruckLifterControl::ControlUpperFloor(bool down) { ControlFloor(true, down); }
void TruckLifterControl::ControlLowerFloor(bool down) { ControlFloor(false, down); }

// Lowering sets the ramp moving at once, but raising leaves that to Load, which must fix the cars
// first. The lever and the sound start straight away in both cases, so with cars aboard they run
// ahead of the ramp by the settling time.
void TruckLifterControl::ControlFloor(bool isUpper, bool down) {
    Animator* ramp = Ramp(isUpper);
    if (!ramp) return;
    if (down) {
        ramp->SetBool(slide, true);
        Start(Unload(isUpper));
    } else {
        Start(Load(isUpper));
    }
    if (Animator* lever = isUpper ? UpperLiver.Get() : LowerLiver.Get()) lever->SetBool(slide, down);
    if (AudioSource* sound = isUpper ? upperFloorLifterAudio.Get() : LowerFloorLifterAudio.Get()) sound->Play();
}

Routine TruckLifterControl::Unload(bool isUpper) {
    co_await Seconds{rampSeconds};
    // The ramp turns solid only once it has had time to come down.
    ShowRampSolid(isUpper, true);
    // They stay where they stand until someone drives them off, or they are towed.
    for (const Ref<Node>& car : CarsOn(isUpper)) {
        if (!car) continue;
        SetControllerOn(*car, true);
        SetInterpolated(*car, true);
    }
}

// An empty deck skips the settling wait, so its ramp stops being solid after 0.5 seconds; with
// cars aboard it takes 0.3 + 0.5 = 0.8.
Routine TruckLifterControl::Load(bool isUpper) {
    if (!CarsOn(isUpper).empty()) {
        for (const Ref<Node>& car : CarsOn(isUpper))
            if (car) SetInterpolated(*car, false);
        co_await Seconds{settleSeconds};
        // The list is read again because cars may have come or gone during the wait. "Slide" is
        // normally still on here, so Fix leaves the wheel colliders active.
        for (const Ref<Node>& car : CarsOn(isUpper))
            if (car) Fix(*car, isUpper);
    }
    Animator* ramp = Ramp(isUpper);
    if (!ramp) co_return;
    ramp->SetBool(slide, false);
    co_await Seconds{rampSeconds};
    // Let down again meanwhile, it stays solid.
    if (!ramp->GetBool(slide)) ShowRampSolid(isUpper, false);
}

void TruckLifterControl::SetUpperFloorCars() { FixAll(true); }
void TruckLifterControl::SetLowerFloorCars() { FixAll(false); }

// Works at once, with no settling wait. Called with the ramp up, it also switches the wheel
// colliders off.
void TruckLifterControl::FixAll(bool isUpper) const {
    for (const Ref<Node>& car : CarsOn(isUpper)) {
        if (!car) continue;
        SetInterpolated(*car, false);
        Fix(*car, isUpper);
    }
}

void TruckLifterControl::StopCarRightTrigger(bool active) {
    for (const bool isUpper : {false, true})
        for (const Ref<Node>& car : CarsOn(isUpper)) {
            if (!car) continue;
            if (const Car* owner = car->Get<Car>()) {
                if (owner->carSettings) SetActive(owner->carSettings->carRightClickTrigger, active);
                SetActive(owner->carCollider, active);
            }
            if (active)
                car->Detach();
            else if (parent)
                car->SetParent(*parent);
        }
}

// A deck without a ramp counts as up.
bool TruckLifterControl::IsFloorDown(bool isUpper) const {
    const Animator* ramp = Ramp(isUpper);
    return ramp && ramp->GetBool(slide);
}

// Returns a copy, so a loop over it is not upset if the trigger's own list changes while cars are
// moved to another parent.
std::vector<Ref<Node>> TruckLifterControl::CarsOn(bool isUpper) const {
    if (isUpper) return upperCarTrigger ? upperCarTrigger->upperFloorCars : std::vector<Ref<Node>>{};
    return lowerCarTrigger ? lowerCarTrigger->lowerFloorCars : std::vector<Ref<Node>>{};
}

void TruckLifterControl::Fix(Node& car, bool isUpper) const {
    // Forces no longer move a kinematic body, so the car keeps its place under its new parent.
    if (RigidBody* body = car.Get<RigidBody>()) body->SetKinematic(true);
    if (parent) car.SetParent(*parent);
    SetControllerOn(car, false);
    if (const Car* owner = car.Get<Car>(); owner && !IsFloorDown(isUpper)) SetActive(owner->wheelCollider, false);
}

Animator* TruckLifterControl::Ramp(bool isUpper) const {
    return isUpper ? upperFloorSlider.Get() : lowerFloorSlider.Get();
}

void TruckLifterControl::ShowRampSolid(bool isUpper, bool on) const {
    if (const Animator* ramp = Ramp(isUpper))
        if (Collider* solid = ramp->GetNode().Get<Collider>()) solid->SetEnabled(on);
}

}  // namespace forecourt
