#include "game/cars/ShowroomPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {
namespace {

/// Any of a car's colliders: its body, its wheels or the volume by which bays know it.
bool IsCar(const Collider& other) {
    const Node& node = other.GetNode();
    return node.Get<CarTrigger>() || node.GetInParents<Car>();
}

}  // namespace

void ShowroomPart::OnWake() {
    if (!rb) rb = GetNode().Get<RigidBody>();
}

void ShowroomPart::OnFirstFrame() { GetNode().SetLocalPosition({}); }

void ShowroomPart::OnFixedStep() {
    if (!rb) return;
    if (!rb->IsKinematic()) rb->SetKinematic(true);
    if (!isRotate) return;
    Node& node = GetNode();
    node.SetRotation(node.Rotation() * Yaw(rotateSpeed * Time::Delta()));
}

void ShowroomPart::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) isRotate = ++carColliders > 0;
}

void ShowroomPart::OnTriggerExit(Collider& other) {
    if (IsCar(other)) isRotate = --carColliders > 0;
}

}  // namespace forecourt
