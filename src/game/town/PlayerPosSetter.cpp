/*
 * Reacts only to a collider whose own node carries the walking component, and clears its velocity
 * so that the old motion does not carry on at the new place.
 */
#include "game/town/PlayerPosSetter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/player/FirstPersonMovement.h"

namespace forecourt {

void PlayerPosSetter::OnTriggerEnter(Collider& other) {
    const auto* walker = other.GetNode().Get<FirstPersonMovement>();
    if (!walker) return;
    walker->GetNode().SetPose(newPos->GetPose());
    walker->rigidbody->SetVelocity({});
}

}  // namespace forecourt
