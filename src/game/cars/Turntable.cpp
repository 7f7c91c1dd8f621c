#include "game/cars/Turntable.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

void Turntable::OnFixedStep() {
    // Taken when first needed, so that a body added after the turntable is found.
    if (!rb) rb = GetNode().Get<RigidBody>();
    if (rb && !rb->IsKinematic()) rb->SetKinematic(true);
    if (!isRotate) return;
    Node& node = GetNode();
    node.SetRotation(node.Rotation() * Yaw(rotateSpeed * Time::Delta()));
}

void Turntable::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) isRotate = ++cars > 0;
}

void Turntable::OnTriggerExit(Collider& other) {
    if (IsCar(other)) isRotate = --cars > 0;
}

}  // namespace forecourt
