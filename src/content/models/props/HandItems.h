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
/// A car's door lock close up, in the lock's space: the keyhole at the origin, its face towards -z.
/// The door round it, which stays put: its skin, crease and handle dish in white paint in `lockDoorPaintSlot`,
/// for the car's own colour to tint; its rear edge, the window above it, and the bezel.
SharedMesh LockSurround();
inline constexpr int lockDoorPaintSlot = 1;
/// The brass face that turns when the lock opens.
SharedMesh LockCylinder();
/// The wrench in the bottom of the keyway, and the left hand that holds it.
SharedMesh TensionWrench();
/// The pick in the keyway, its grip pinched out to the right; and its two halves once it snaps.
SharedMesh PickWhole();
SharedMesh PickTipPiece();
SharedMesh PickGripPiece();
/// A folded local paper held open in both hands, its page facing the eye.
SharedMesh NewspaperInHands();

/// The tablet, in its own space rather than a hand's: a dark slab with round corners lying from z = 0 back to its
/// depth, the glass of its screen facing -z at the origin in a thin bezel, and the camera's lens on its back.
inline constexpr Vec2 tabletScreen{.232f, .232f * 800 / 1280};
SharedMesh TabletInHand();
/// A right hand that points at a screen facing -z, from below and behind: the tip of its forefinger at the origin.
SharedMesh PointingHand();

}  // namespace forecourt::props
