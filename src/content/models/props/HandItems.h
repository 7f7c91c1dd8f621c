#pragma once

#include "engine/render/Mesh.h"

/// What the player holds up in first person, each in the hand that holds it. The grip is at the origin, x runs to the
/// right, y up and z away from the eye; sizes are true, for a view from half a metre.
namespace forecourt::props {

SharedMesh SpongeInHand();
/// The car wash's pressure washer: a gun with a long lance and its hose.
SharedMesh WasherInHand();
SharedMesh BeerInHand();
/// Upright, the striking face forward and the claw behind.
SharedMesh HammerInHand();
/// A pick and a tension wrench.
SharedMesh LockPickInHand();
/// A folded local paper held open in both hands, its page facing the eye.
SharedMesh NewspaperInHands();

}  // namespace forecourt::props
