#pragma once

#include <string>
#include <vector>

#include "content/models/office/OfficeParts.h"
#include "kits/building/BuildingPart.h"

/// The kinds of the office's building kit, by the shop's categories; `BuildingKit` lists them all.
namespace forecourt::office {

/// Walls, foundations, floors, the roof and the fascia.
std::vector<PartKind> StructureKinds();
std::vector<PartKind> WindowKinds();
std::vector<PartKind> DoorKinds();
/// The stairs, the car lift and the showroom's podium.
std::vector<PartKind> SupportKinds();
/// What furnishes the rooms.
std::vector<PartKind> InteriorKinds();
/// The computer, the trash bin and the sign: the office keeps these objects through every layout.
std::vector<PartKind> FixedAssetKinds();

/// What a wall of any kind fills, a few centimetres short of the walls that meet it at a corner.
inline const Bounds wallRoom{{-cellSize / 2 + .06f, .05f, -wallThickness / 2},
                             {cellSize / 2 - .06f, storeyHeight - .05f, wallThickness / 2}};
/// A kind that stands on the "wall" sockets of a floor's edges and carries the "fascia" socket at its own node.
PartKind WallKind(std::string identifier, Node::Builder build);
/// A kind set down freely, on the cell grid and the storeys.
PartKind CellKind(std::string identifier, std::string type, Bounds room, Node::Builder build);

}  // namespace forecourt::office
