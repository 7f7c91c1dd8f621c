/*
 * Bakes tiles of walkable ground into Detour's data, several at a time. For each tile the solids
 * round it are filled into a Recast height field, which is cleared outside the surface, filtered
 * for headroom, shrunk by the walker's radius and split into regions; their outlines become
 * polygons, which `Pack` turns into bytes. The first step that fails leaves the tile's data empty.
 * Threads write to separate tiles and share a counter that hands these out.
 */
#include "engine/navigation/TileBaking.h"

#include <atomic>
#include <thread>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace forecourt {
namespace {

constexpr float cellSize = TileGrid::cellSize, cellHeight = .05f;
constexpr int fieldCells = TileGrid::cellsAcross + 2 * TileGrid::borderCells;

// The walker, in cells. A solid claims every cell it touches, which adds half a cell to the radius on average.
constexpr int headroom = 36, climb = 7, radius = 1;
// The upward part of a unit normal. .7 is a slope of about 45.6 degrees, so one of exactly 45, at
// .707, is still ground.
constexpr float leastGroundUp = .7f;

/// Ground smaller than a desk top is dropped.
constexpr int leastRegionCells = 36, mergedRegionCells = 400;
constexpr float outlineError = 1.1f;
constexpr int longestEdgeCells = 0, cornersPerPolygon = 6;
constexpr float heightSampleSpacing = 2.4f, heightError = .25f;

template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

/// The solid stretch of one column of cells.
struct Span {
    float bottom, top;
    bool isGround = true;
};

/// Where a convex solid crosses the column round `centre`; `top` is below `bottom` if it does not.
Span SpanOf(const Facets& solid, Vec2 centre) {
    // With a whole half cell, a wall that ends on a cell's edge would claim the next cell too. For
    // a side at x = 1 and a cell centred on 1.1, `room` is 1 - 1.1 + .099, just below 0.
    constexpr float leastTilt = 1e-4f, halfCell = cellSize / 2 - 1e-3f;
    Span span{solid.bounds.min.y, std::numeric_limits<float>::max()};
    for (Vec4 plane : solid.planes) {
        // What the plane leaves for `plane.y` times the height, at the corner of the cell where
        // that is most.
        const float room =
            plane.w - plane.x * centre.x - plane.z * centre.y + halfCell * (std::abs(plane.x) + std::abs(plane.z));
        if (plane.y > leastTilt) {
            // The lowest of the upward faces is the top here, and its slope decides whether one
            // can stand on it.
            if (room / plane.y < span.top) span = {span.bottom, room / plane.y, plane.y >= leastGroundUp};
        } else if (plane.y < -leastTilt) {
            span.bottom = std::max(span.bottom, room / plane.y);
        } else if (room < 0) {
            return {1, 0};
        }
    }
    // At the corner that suits it best, a sloping face can rise above the solid itself.
    span.top = std::min(span.top, solid.bounds.max.y);
    return span;
}

/// Fills it whole. Drawing only its faces would leave the ground inside a building's block walkable.
void AddConvex(rcContext& context, rcHeightfield& field, const Facets& solid) {
    const Vec3 corner(field.bmin[0], field.bmin[1], field.bmin[2]);
    const auto cellOf = [&](Vec3 point) {
        const Vec3 cell = glm::clamp((point - corner) / cellSize, 0.f, fieldCells - 1.f);
        return IVec2(cell.x, cell.z);
    };
    const auto level = [&](float height) {
        return std::clamp<float>((height - corner.y) / cellHeight, 0, RC_SPAN_MAX_HEIGHT - 1);
    };
    const IVec2 first = cellOf(solid.bounds.min), last = cellOf(solid.bounds.max);
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) {
            const Span span = SpanOf(solid, Vec2(corner.x, corner.z) + (Vec2(x, z) + .5f) * cellSize);
            if (span.top < span.bottom || span.top < corner.y || span.bottom > field.bmax[1]) continue;
            // The span is at least one level thick: a slab whose top is .01 m above the field's
            // floor gets top 1 and bottom 0, not 0 and 0.
            const auto top = static_cast<unsigned short>(std::max(std::round(level(span.top)), 1.f));
            const auto bottom = static_cast<unsigned short>(std::min(level(span.bottom), top - 1.f));
            const bool isGround = span.isGround && span.top <= field.bmax[1];
            rcAddSpan(&context, field, x, z, bottom, top, isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, climb);
        }
}

void AddTriangles(rcContext& context, rcHeightfield& field, const std::vector<Vec3>& corners) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        const Vec3 normal = glm::cross(b - a, c - a);
        // Either winding counts. Scaling the limit by the length spares a division, which would be
        // by zero for a triangle without area.
        const bool isGround = std::abs(normal.y) >= leastGroundUp * glm::length(normal);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb);
    }
}

/// The last tiles of a row or column stick out of the surface.
void DropOutside(rcHeightfield& field, const Bounds& bounds) {
    for (int z = 0; z < fieldCells; ++z)
        for (int x = 0; x < fieldCells; ++x) {
            const Vec3 centre(field.bmin[0] + (x + .5f) * cellSize, bounds.min.y, field.bmin[2] + (z + .5f) * cellSize);
            if (!bounds.Contains(centre)) field.spans[x + z * fieldCells] = nullptr;
        }
}

bool FindGround(rcContext& context, const TileGrid& grid, const TileSource& source, rcCompactHeightfield& ground) {
    const Bounds space = grid.SurroundingsOf(source.tile);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, fieldCells, fieldCells, &space.min.x, &space.max.x, cellSize,
                             cellHeight))
        return false;
    for (const auto& solid : source.solids) {
        if (!solid->planes.empty()) AddConvex(context, *field, *solid);
        AddTriangles(context, *field, solid->triangles);
    }
    // Before the erosion, so that the walker keeps off the surface's edge as off a wall.
    DropOutside(*field, grid.bounds);
    // This can turn low obstacles into ground, so the headroom filter has to follow it; the other
    // way round, ledges with no headroom could become ground again.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    // Erosion also eats in from the field's rim, but only within the border cells, which belong to
    // no region of the tile.
    return rcBuildCompactHeightfield(&context, headroom, climb, *field, ground) &&
           rcErodeWalkableArea(&context, radius, ground) &&
           rcBuildRegionsMonotone(&context, ground, TileGrid::borderCells, leastRegionCells, mergedRegionCells);
}

std::vector<unsigned char> Pack(IVec2 place, rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    // Detour's default filter passes only polygons that have a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = headroom * cellHeight;
    tile.walkableRadius = radius * cellSize;
    tile.walkableClimb = climb * cellHeight;
    tile.tileX = place.x;
    tile.tileY = place.y;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = cellSize;
    tile.ch = cellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    const auto owner = Owned<void>(data, dtFree);
    return {data, data + size};
}

std::vector<unsigned char> Bake(const TileGrid& grid, const TileSource& source) {
    rcContext context(/*state=*/false);
    const auto ground = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const bool isBaked =
        !source.solids.empty() && FindGround(context, grid, source, *ground) &&
        rcBuildContours(&context, *ground, outlineError, longestEdgeCells, *outlines) &&
        rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *ground, heightSampleSpacing, heightError, *heights);
    return isBaked ? Pack(grid.PlaceOf(source.tile), *polygons, *heights) : std::vector<unsigned char>();
}

}  // namespace

// Rounded up, with at least one tile each way: at 19.2 m a tile, 20 m by 50 m takes 2 by 3.
TileGrid::TileGrid(const Bounds& bounds)
    : bounds(bounds), size(glm::max(glm::ceil(Vec2(bounds.Size().x, bounds.Size().z) / tileSize), 1.f)) {}

Bounds TileGrid::SurroundingsOf(int tile) const {
    const Vec2 start = Vec2(PlaceOf(tile)) * tileSize - borderCells * cellSize;
    const Vec3 min = bounds.min + Vec3(start.x, 0, start.y);
    return {min, {min.x + fieldCells * cellSize, bounds.max.y, min.z + fieldCells * cellSize}};
}

std::vector<NavTile> BakeTiles(const TileGrid& grid, const std::vector<TileSource>& sources) {
    // Sized before the threads start, so each result has its own place and needs no lock.
    std::vector<NavTile> tiles(sources.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < sources.size();) tiles[i] = {sources[i].tile, Bake(grid, sources[i])};
    };
    std::vector<std::jthread> workers;
    // The caller works too, hence the 1: with 8 hardware threads and 3 tiles, 2 are started. None
    // are if the number of hardware threads is unknown, which is given as 0.
    while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), sources.size()))
        workers.emplace_back(work);
    work();
    // Joins them, since the others may still be baking when the caller finds no tile left.
    workers.clear();
    return tiles;
}

}  // namespace forecourt
