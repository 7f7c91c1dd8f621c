#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/TileBaking.h"

namespace forecourt {

/// The baked tiles of one surface, and the searches through them.
class NavMesh {
public:
    explicit NavMesh(const TileGrid& grid);
    ~NavMesh();

    void Replace(std::vector<NavTile> tiles);

    /// The nearest walkable point, if there is one no further than `reach` along each axis.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 reach) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

private:
    struct Native;
    TileGrid grid;
    std::vector<std::vector<unsigned char>> tileData;
    std::unique_ptr<Native> native;
};

}  // namespace forecourt
