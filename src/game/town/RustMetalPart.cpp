/*
 * Throws a piece of scrap into the air, holds it out of the player's reach for `openTime`, then
 * lets it be picked up as metal for the inventory.
 */
#include "game/town/RustMetalPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {

void RustMetalPart::Jump() {
    Node& node = GetNode();
    // With its collider off, the piece cannot knock against its surroundings as it sets out.
    if (Collider* box = node.Get<Collider>()) box->SetEnabled(false);
    isInteractable = false;
    if (RigidBody* body = node.Get<RigidBody>()) {
        // The upward part is fixed and the sideways parts vary, so pieces thrown together scatter.
        const Vec3 push(Random().Range(-rightSpeed, rightSpeed), speed, Random().Range(-rightSpeed, rightSpeed));
        body->SetVelocity(push * mainSpeed);
    }
    After(openTime, [this] { OpenCollider(); });
}

void RustMetalPart::OpenCollider() {
    if (Collider* box = GetNode().Get<Collider>()) box->SetEnabled(true);
    isInteractable = true;
}

void RustMetalPart::OnInteract() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->AddMetal();
    GetNode().Destroy();
}

}  // namespace forecourt
