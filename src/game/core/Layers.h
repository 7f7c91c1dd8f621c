#pragma once

#include "engine/scene/Node.h"

namespace forecourt {

/// What kind of thing a node is, for rays, collisions and how far off it is still drawn.
namespace layer {
/// The ground, the buildings and whatever else stands still.
inline constexpr int scenery = 0;
/// Volumes and unseen barriers that no ray stops at.
inline constexpr int ignoreRays = 2;
inline constexpr int player = 3;
/// What the player holds before the camera.
inline constexpr int handItems = 6;
/// The dirt on a car, which the sponge and the washer aim at.
inline constexpr int wash = 7;
/// What the player can aim at and use.
inline constexpr int interaction = 8;
inline constexpr int car = 11;
/// The screen of the tablet in hand, which the pointing hand's ray looks for.
inline constexpr int tabletScreen = 12;
/// Ground that wheels stand on and a car's body passes through: the carrier truck's decks and ramps, whose edges would
/// otherwise catch a car's underside.
inline constexpr int wheelsOnly = 13;
inline constexpr int people = 16;
/// Hills, clouds and landmarks, drawn at any distance.
inline constexpr int backdrop = 30;
/// Things too small to be missed from across the street.
inline constexpr int smallProps = 31;

/// What a ray hits unless it asks for something else.
inline constexpr LayerMask rayTargets = ~MaskOf(ignoreRays);
}  // namespace layer

}  // namespace forecourt
