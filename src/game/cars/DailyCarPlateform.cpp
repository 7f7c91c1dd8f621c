#include "game/cars/DailyCarPlateform.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {
namespace {

/// The volume a car carries, not a bay's, and not the car's body or wheels, so that each car counts once.
bool IsCarVolume(const Collider& other) {
    const CarTrigger* trigger = other.GetNode().Get<CarTrigger>();
    return trigger && trigger->isCar;
}

}  // namespace

void DailyCarPlateform::OnFirstFrame() {
    if (!rb) rb = GetNode().Get<RigidBody>();
    m_EulerAngleVelocity = {0, rotateSpeed, 0};
}

void DailyCarPlateform::OnFixedStep() {
    if (rb && !rb->IsKinematic()) rb->SetKinematic(true);
    if (!isRotate) return;
    Node& node = GetNode();
    node.SetRotation(node.Rotation() * Euler(m_EulerAngleVelocity * Time::Delta()));
}

void DailyCarPlateform::OnTriggerEnter(Collider& other) {
    if (IsCarVolume(other)) isRotate = ++cars > 0;
}

void DailyCarPlateform::OnTriggerExit(Collider& other) {
    if (IsCarVolume(other)) isRotate = --cars > 0;
}

}  // namespace forecourt
