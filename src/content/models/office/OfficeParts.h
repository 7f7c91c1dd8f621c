#pragma once

#include <vector>

#include "content/models/Site.h"

/// The kit that the office is put together from.
namespace forecourt::office {

/// The side of a cell of the grid, and the height of a storey.
inline constexpr float cellSize = 3, storeyHeight = 3.4f;
inline constexpr float wallThickness = .2f;
inline constexpr float fasciaHeight = 1.35f, fasciaReach = .7f;

/// `Foundation` and `Roof` fill a cell. The others stand on the line between two cells, with their outside towards +z.
enum class PartKind { Foundation, Roof, Wall, Window, Showroom, Door, Fascia };

struct Placement {
    PartKind kind;
    Vec3 position;
    float yaw = 0;
};

/// The office of a new game, round the middle of one of its back cells.
std::vector<Placement> FirstLayout();

/// Adds a part as a node with its own mesh and solids, so that it can be moved or taken away alone.
Node& AddPart(const Site& site, const Placement& placement);

}  // namespace forecourt::office
