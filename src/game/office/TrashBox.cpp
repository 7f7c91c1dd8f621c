/*
 * Runs the bin's side of throwing trash away. OnInteract only raises TrashToBox with this bin; the
 * throw itself is ThrowTrash, which moves the lid, flies the piece in and destroys it on landing.
 * A delayed ControlTrash then has the remaining trash counted again.
 */
#include "game/office/TrashBox.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/TrashObj.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {
namespace {

constexpr float lidOpenSeconds = .3f, lidCloseSeconds = .5f;
constexpr float turnSeconds = .3f, jumpHeight = 1.1f, jumpSeconds = .5f;
/// Long enough for the piece to have landed and gone.
constexpr float recountSeconds = 1;

}  // namespace

bool TrashBox::IsInteractable() const {
    const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
    return isInteractable && inventory && inventory->currentTrash;
}

void TrashBox::OnInteract() { EventManager::PlayerEvents().TrashToBox(*this); }

void TrashBox::ThrowTrash(TrashObj* item, bool isEmployee) {
    if (cover) {
        Sequence(*cover)
            .Then(tween::LocalRotate(*cover, Euler(openRot), lidOpenSeconds))
            .Then(tween::LocalRotate(*cover, Euler(closeRot), lidCloseSeconds));
    }
    if (clip) Audio::PlayAt(clip, GetNode().Position());
    if (!item) return;

    Node& piece = item->GetNode();
    // Tweens still running from being picked up would fight the throw, so they stop first. The
    // piece then leaves its parent, and its collider and physics are switched off so that only the
    // new tweens move it.
    tween::Kill(piece);
    piece.Detach();
    if (Collider* collider = piece.Get<Collider>()) collider->SetEnabled(false);
    if (RigidBody* body = piece.Get<RigidBody>()) body->SetKinematic(true);
    tween::LocalRotate(piece, Quat(1, 0, 0, 0), turnSeconds);
    // Without a landing point the piece flies to the bin's own position.
    const Vec3 landing = point ? point->Position() : GetNode().Position();
    tween::Jump(piece, landing, jumpHeight, jumpSeconds).OnComplete([&piece, isEmployee] {
        // The piece has to last until the jump ends, so it is destroyed here and not right after
        // the tweens start.
        piece.Destroy();
        if (!isEmployee) EventManager::SkillEvents().AddExp(ExpType::throwOneTrash);
    });
    // The jump takes 0.5 seconds and the recount comes after 1, so the thrown piece is no longer
    // counted.
    After(recountSeconds, [] { EventManager::Get().ControlTrash(); });
}

}  // namespace forecourt
