#pragma once

#include "engine/math/Math.h"

// What the building tests' plots are made of: flat ground seen from straight above, and solid boxes for parts.

namespace forecourt {

class BuildingPlacer;
class Camera;
class Node;
struct PartKind;

/// Flat ground 80 m across, its top at the root's origin, and a camera 40 m above it looking straight down.
Camera& AddGroundSeenFromAbove(Node& root);

/// Moves the camera above that point of the world and aims the placer at it from there.
void AimFromAbove(Camera& camera, BuildingPlacer& placer, Vec3 point);

/// A solid box that is drawn, its centre and size in the node's space.
void AddSolidBox(Node& node, Vec3 centre, Vec3 size);

/// A crate of 1 m that stands on the floor, set down on a grid of 25 cm among the interior objects.
PartKind CrateKind();

}  // namespace forecourt
