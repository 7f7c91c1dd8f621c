#pragma once

#include <span>

#include "content/models/Site.h"
#include "content/sounds/Footsteps.h"

namespace forecourt {
class MeshRenderer;
}

/// The measures of the parts the office is built from, and the pieces their models share.
namespace forecourt::office {

/// The side of a cell of the grid, and the height of a storey's walls.
inline constexpr float cellSize = 3, storeyHeight = 3.4f;
/// From one storey's floor to the next: its walls and the slab above them.
inline constexpr float storeyPitch = 3.7f;
/// Where one walks on a floor, above its part's node; the slab beneath it, and a foundation's.
inline constexpr float floorTop = .03f, slabDepth = .3f, footingDepth = .5f;
inline constexpr float wallThickness = .2f;
inline constexpr float fasciaHeight = 1.35f, fasciaReach = .7f;
/// Where the glass of the windows and doors ends, and the wall above them starts.
inline constexpr float transom = 2.55f;

// In a wall's frame: it runs from -cellSize / 2 to cellSize / 2 in x, with its outer face towards +z.

/// What a wall is faced with, outside and in.
struct WallFinish {
    Color outside = palette::cream, inside = Rgb(0xf3e6cc);
    /// A band along the foot of each face.
    Color plinth = palette::stone, panelling = palette::teal;
    float panellingHeight = .9f;
};
/// A piece of wall between two (x, y) corners, shaded by height over the whole storey so that pieces show no seam.
void Masonry(MeshBuilder& pen, Vec2 from, Vec2 to, const WallFinish& finish = {});
/// A hole through a wall, between two (x, y) corners.
struct Hole {
    Vec2 from, to;
};
/// Masonry round holes that are given from left to right and do not overlap in x.
void MasonryAround(MeshBuilder& pen, std::span<const Hole> holes, const WallFinish& finish = {});
/// A bar of a frame, which takes the daylight outside and the room's light inside.
void Bar(MeshBuilder& pen, Vec2 from, Vec2 to, float depth = wallThickness / 2, Color color = palette::trim);
void Pane(MeshBuilder& pen, Vec2 from, Vec2 to);
/// The halves of the pillars at both ends, which also close the corners.
void Pillars(MeshBuilder& pen, Color color = palette::trim);

// A part's own nodes: each part carries its model and solids, so that it can be set down, moved and taken away alone.

/// A box that stops walkers and cars, between two corners of the part.
Node& Solid(Node& part, Vec3 from, Vec3 to);
/// The same, to walk on.
Node& Walkway(Node& part, Vec3 from, Vec3 to, sounds::Ground ground);
/// The solid of a wall between two (x, y) corners.
void WallSolid(Node& part, Vec2 from = {-cellSize / 2, 0}, Vec2 to = {cellSize / 2, storeyHeight});
/// The solids of a wall round its holes, given as for `MasonryAround`.
void WallSolidAround(Node& part, std::span<const Hole> holes);

/// Gives a part what the pen drew as a mesh of its own, so that it moves and goes with the part.
MeshRenderer& Show(Node& node, MeshBuilder& pen, bool castsShadow = true);

}  // namespace forecourt::office
