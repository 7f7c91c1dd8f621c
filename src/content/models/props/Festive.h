#pragma once

#include "engine/render/Mesh.h"

namespace forecourt::props {

// The seasons' things: the hunt's gifts and case, and the Christmas dressing.

inline constexpr int giftKinds = 4;
/// A wrapped box with a ribbon and a bow, standing on its origin, in one of `giftKinds` looks.
SharedMesh Gift(int kind);

/// The case's low stage, about 6 m by 3.2 m, that the car stands on, with its sign at the front.
SharedMesh CaseStage();
inline constexpr float caseStageHeight = .1f;
/// The glass cover over the car, which lifts to open the case; its foot is on its origin.
SharedMesh CaseCover();
/// The padlock at the front of the cover, at its origin.
SharedMesh CasePadlock();

/// A fir as tall as a house, with baubles that shine at dusk and a star.
SharedMesh ChristmasTree(float height);
/// A ring of fir on a wall, facing +z, with a red bow.
SharedMesh Wreath(float radius);
/// A string of bulbs sagging from `from` to `to`.
SharedMesh FairyLights(Vec3 from, Vec3 to, float sag);
/// Santa's box: a large red present with a gold ribbon.
SharedMesh SantaBox();
/// A rabbit suit's mask over a head, from the neck: a round white head with long upright ears, dark eyes, a pink
/// nose over a puffed muzzle, two front teeth and whiskers. The face looks along +z.
SharedMesh RabbitHead();
/// A round cotton tail for the seat of the suit, from the hips.
SharedMesh RabbitTail();

}  // namespace forecourt::props
