/*
 * Keeps the driver's hand targets on the wheel's grips late in each frame, while tweens carry the
 * right one off to the horn or the gear lever. Init has to run first, as it brings in the driver's
 * places and the controller. While isHorn or isGear is set, OnLateUpdate leaves the right hand
 * alone. A gear change takes over from a horn press, never the other way round.
 */
#include "game/cars/Car_SteerWheel.h"

#include "engine/scene/Node.h"
#include "game/cars/Car_Driver.h"

namespace forecourt {

void Car_SteerWheel::Init(Car_Driver& driver, VehicleController& controller) {
    // Goes first, because the driver's places copied below are found or made in there.
    driver.Init(controller.GetNode());
    if (!left) left = GetNode().Find("wheel left");
    if (!right) right = GetNode().Find("wheel right");
    leftHand = driver.leftHand;
    rightHand = driver.rightHand;
    hornPosition = driver.hornPosition;
    hornPosition1 = driver.hornPosition1;
    gearPosition = driver.gearPosition;
    rightBackPosition = driver.rightBackPosition;
    car = controller;
    controller.steerWheel = this;
}

void Car_SteerWheel::OnLateUpdate() {
    if (!car || !car->canControl) return;
    if (leftHand && left) leftHand->SetPose(left->GetPose());
    if (isHorn || isGear || !rightHand) return;
    // Without a place to hold in reverse, the right grip serves for direction -1 too.
    const Ref<Node>& grip = car->direction == -1 && rightBackPosition ? rightBackPosition : right;
    if (grip) rightHand->SetPose(grip->GetPose());
}

// Needs rightHand to be set; Horn and Gear check it before they ask.
Vec3 Car_SteerWheel::LocalPlaceOf(const Node& pose) const {
    const Node* parent = rightHand->Parent();
    return parent ? parent->ToLocal(pose.Position()) : pose.Position();
}

void Car_SteerWheel::Horn() {
    if (isHorn || isGear) return;
    if (!rightHand || !hornPosition) {
        if (car) car->OnHorn();
        return;
    }
    isHorn = true;
    // Read before the hand leaves, in its parent's space, so the way back still fits when the car
    // has moved meanwhile.
    const Vec3 rest = rightHand->LocalPosition();
    // With both horn places the horn sounds after .2 s (.1 + .1) and isHorn clears after .6 s (.3
    // of holding and .1 back); without the approach both come .1 s sooner.
    Sequence move(*this);
    if (hornPosition1) move.Then(tween::LocalMove(*rightHand, LocalPlaceOf(*hornPosition1), reachSeconds));
    move.Then(tween::LocalMove(*rightHand, LocalPlaceOf(*hornPosition), reachSeconds))
        .Call([this] {
            if (car) car->OnHorn();
        })
        .Wait(hornHoldSeconds)
        .Then(tween::LocalMove(*rightHand, rest, reachSeconds))
        .Call([this] { isHorn = false; });
    s = move;
}

void Car_SteerWheel::Gear() {
    // The last step of the horn move would have cleared this; once that move is killed it has to
    // happen here, or Horn would go on ignoring presses.
    isHorn = false;
    s.Kill();
    if (!rightHand || !gearPosition) return;
    isGear = true;
    // No tween leads back: isGear clears after .5 s (.2 + .3) and OnLateUpdate then sets the hand
    // on its grip.
    Sequence move(*this);
    move.Then(tween::LocalMove(*rightHand, LocalPlaceOf(*gearPosition), gearReachSeconds))
        .Wait(gearHoldSeconds)
        .Call([this] { isGear = false; });
    s = move;
}

}  // namespace forecourt
