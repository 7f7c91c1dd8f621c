/*
 * Breaks things in two ways: a node is replaced by fragments when a collision is fast enough, or a
 * set of held bodies is released on request, with or without a push. The fragments take over the
 * pose of the whole and are driven apart from the point of contact.
 */
#include "game/town/Breakable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/KellHelper.h"

namespace forecourt {

void Breakable::OnCollision(const Collision& collision) {
    constexpr float burstRadius = 2;
    const float speed = glm::length(collision.relativeVelocity);
    if (broken || speed < breakForce) return;
    // Keeps a further contact from making the fragments twice.
    broken = true;

    Node& whole = GetNode();
    const Node& fragments = whole.Parent()->AddChild("fragments", [&](Node& node) {
        node.SetPose(whole.GetPose());
        replacement(node);
    });
    // With a multiplier of 100, a knock at 3 metres a second gives a force of 300.
    for (RigidBody* body : fragments.GetAllInChildren<RigidBody>())
        body->AddExplosionForce(speed * collisionMultiplier, collision.point, burstRadius);
    whole.Destroy();
}

void BrakableObject::Broke() {
    for (RigidBody* body : rigidbodies) body->SetKinematic(false);
}

void BrakableObject::Broke2() {
    const auto within = KellHelper::GetRandomFloatByVector2;
    // Forces do not move a kinematic body, so the bodies are released before they are pushed.
    Broke();
    for (RigidBody* body : rigidbodies) body->AddForce({within(sideForce), within(upForce), within(sideForce)});
}

}  // namespace forecourt
