/*
 * Moves a piece of trash between lying loose and being carried. OnInteract only announces the
 * pick-up through CollectTrash; SetupCarry does the attaching and Release undoes it.
 */
#include "game/office/TrashObj.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/office/OfficeNavmeshControl.h"

namespace forecourt {
namespace {

constexpr float jumpHeight = 1.1f, jumpSeconds = .5f, turnSeconds = .3f;

// Collider and physics switch together: a carried piece neither collides nor falls.
void SetSolid(Node& node, bool solid) {
    if (Collider* collider = node.Get<Collider>()) collider->SetEnabled(solid);
    if (RigidBody* body = node.Get<RigidBody>()) body->SetKinematic(!solid);
}

}  // namespace

void TrashObj::OnInteract() {
    if (clip) Audio::PlayAt(clip, GetNode().Position());
    EventManager::PlayerEvents().CollectTrash(*this);
    AdsManager::Vibrate();
}

void TrashObj::SetupCarry(Node& hand) {
    isInteractable = false;
    Node& node = GetNode();
    // The parent is set before the tweens start, because their target, local zero, has to mean the
    // hand.
    node.SetParent(hand);
    SetSolid(node, false);
    tween::Kill(node);
    tween::LocalJump(node, Vec3(), jumpHeight, jumpSeconds);
    tween::LocalRotate(node, Quat(1, 0, 0, 0), turnSeconds);
}

void TrashObj::Release() {
    isInteractable = true;
    Node& node = GetNode();
    // The carry tweens aim at local zero, which is no longer the hand once the piece is detached,
    // so they have to stop first.
    tween::Kill(node);
    node.Detach();
    SetSolid(node, true);
}

bool TrashObj::IsReachable() const {
    // Without a navigation control the answer is false.
    const OfficeNavmeshControl* navigation = OfficeNavmeshControl::Instance();
    return navigation && navigation->IsObjectReachable(GetNode().Position());
}

void TrashObj::OnUpdate() {
    if (GetNode().Position().y >= lostHeight) return;
    EventManager::Get().ControlTrash();
    GetNode().Destroy();
}

}  // namespace forecourt
