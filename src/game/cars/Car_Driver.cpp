/*
 * Fills in whichever of the driver's references are unset, from the car's nodes and its own, then
 * hands the animator a look target and two hand targets on each update. This code never moves the
 * hand targets itself; it only passes them on.
 */
#include "game/cars/Car_Driver.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace forecourt {
namespace {

void FindUnset(Ref<Node>& place, const Node& car, std::string_view name) {
    if (!place) place = car.Find(name);
}

}  // namespace

void Car_Driver::Init(const Node& car) {
    FindUnset(hornPosition, car, "horn");
    FindUnset(hornPosition1, car, "horn approach");
    FindUnset(gearPosition, car, "gear");
    FindUnset(rightBackPosition, car, "right hand back");
    FindUnset(lookAtPos, car, "look at");
    if (!leftHand) leftHand = GetNode().AddChild("left hand target");
    if (!rightHand) rightHand = GetNode().AddChild("right hand target");
    if (!anim) anim = GetNode().GetInChildren<Animator>();
    if (!head && anim) head = GetNode().Find("head");
}

void Car_Driver::OnUpdate() {
    if (!anim) return;
    // Unpacked by position, so the order in weightList matters: by default the body makes .1 of
    // the turn and the head .8.
    const auto [weight, body, headShare, eyes, clamp] = weightList;
    anim->look = {.target = lookAtPos, .weight = weight, .body = body, .head = headShare, .eyes = eyes, .clamp = clamp};
    anim->leftHand = {.target = leftHand};
    anim->rightHand = {.target = rightHand};
}

}  // namespace forecourt
