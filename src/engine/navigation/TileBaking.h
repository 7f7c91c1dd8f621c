#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

namespace forecourt {

/// How a surface is cut into square tiles, which are numbered row by row.
struct TileGrid {
    explicit TileGrid(const Bounds& bounds);

    int Count() const { return size.x * size.y; }
    IVec2 PlaceOf(int tile) const { return {tile % size.x, tile / size.x}; }
    /// The space whose colliders have a say in the tile, which reaches a little into its neighbours.
    Bounds SurroundingsOf(int tile) const;

    static constexpr float cellSize = .2f;
    static constexpr int cellsAcross = 96, borderCells = 4;
    static constexpr float tileSize = cellSize * cellsAcross;

    Bounds bounds;
    IVec2 size;
};

/// All that is needed to bake a tile, copied out of the scene.
struct TileSource {
    int tile = 0;
    std::vector<std::shared_ptr<const Facets>> solids;
};

struct NavTile {
    int tile = 0;
    /// Empty when there is nowhere to stand.
    std::vector<unsigned char> data;
};

/// Works on several threads, and may be called on any.
std::vector<NavTile> BakeTiles(const TileGrid& grid, const std::vector<TileSource>& sources);

}  // namespace forecourt
