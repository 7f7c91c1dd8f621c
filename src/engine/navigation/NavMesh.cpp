/*
 * Holds the baked tiles of a surface in a Detour mesh and searches them. `FindPath` pins both ends
 * to polygons with `Locate`, gets a corridor of polygons between them, turns it into corners and
 * drops those that a straight walk makes needless. If the corridor ends short of the goal, a
 * second search goes to the nearest point that the first one reached. `tileData` owns the bytes
 * that Detour reads in place, so they must outlast their tile's stay in the mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include "engine/system/Log.h"

namespace forecourt {
namespace {

// A corridor with more polygons than `mostPolygonsInPath` is cut short, and `FindPath` then treats
// it as not reaching the goal.
constexpr int mostPolygonsInTile = 1024, mostSearchNodes = 32768, mostPolygonsInPath = 2048;

struct Spot {
    // Detour's null reference, which stays when nothing is found.
    dtPolyRef polygon = 0;
    Vec3 point;
};

}  // namespace

// Points go to Detour as the address of their x, which relies on `Vec3` being three floats in a
// row. The searches are const yet write to the query's node pool, so threads must not share one.
struct NavMesh::Native {
    std::optional<Spot> Locate(Vec3 point, Vec3 reach) const {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        // The search goes by the polygons' boxes, and so may find one that is itself out of reach.
        if (!spot.polygon || glm::any(glm::greaterThan(glm::abs(spot.point - point), reach))) return {};
        return spot;
    }

    /// The polygons on the way. They end elsewhere when there is no way.
    std::vector<dtPolyRef> Corridor(const Spot& from, const Spot& to) const {
        std::vector<dtPolyRef> corridor(mostPolygonsInPath);
        int length = 0;
        query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor.data(), &length,
                       mostPolygonsInPath);
        corridor.resize(length);
        return corridor;
    }

    /// Of all that the last search reached. Its own choice goes by the middles of edges, and can be metres off.
    Spot NearestReached(Spot nearest, Vec3 goal) const {
        // The pool still holds the nodes of the last `Corridor` call, so no other path search may
        // come between the two. Its indices start at 1, as 0 means no node.
        const dtNodePool& reached = *query.getNodePool();
        for (int node = 1; node <= reached.getNodeCount(); ++node) {
            Spot spot{reached.getNodeAtIdx(node)->id};
            query.closestPointOnPoly(spot.polygon, &goal.x, &spot.point.x, nullptr);
            if (glm::distance(spot.point, goal) < glm::distance(nearest.point, goal)) nearest = spot;
        }
        return nearest;
    }

    std::vector<Vec3> Corners(Vec3 from, Vec3 to, const std::vector<dtPolyRef>& corridor) const {
        // The two extra places are for the ends, and keep `corners[0]` valid when the corridor is
        // empty.
        std::vector<Vec3> corners(corridor.size() + 2);
        int count = 0;
        query.findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), &corners[0].x,
                               nullptr, nullptr, &count, static_cast<int>(corners.size()));
        corners.resize(count);
        return corners;
    }

    bool CanWalkStraight(Vec3 from, Vec3 to) const {
        // Corners lie on the very edge of the surface, where a ray could count as leaving it.
        constexpr float inset = .02f, sameFloor = .5f;
        const Vec3 start = MoveTowards(from, to, inset), end = MoveTowards(to, from, inset);
        const auto spot = Locate(start, {inset, sameFloor, inset});
        if (!spot) return false;
        std::array<dtPolyRef, 256> crossed;
        dtRaycastHit hit{.path = crossed.data(), .maxPath = static_cast<int>(crossed.size())};
        const dtStatus status = query.raycast(spot->polygon, &start.x, &end.x, &filter, 0, &hit);
        // More than 256 crossed polygons add a flag to the status, so such a long walk is refused
        // too. A `t` below 1 means that the ray met an edge before the end.
        if (status != DT_SUCCESS || hit.t < 1 || hit.pathCount == 0) return false;
        Vec3 reached;
        // Detour's ray ignores height and could end under or over the goal on another storey, so
        // the height where it came out is compared.
        query.closestPointOnPoly(crossed[hit.pathCount - 1], &end.x, &reached.x, nullptr);
        return std::abs(reached.y - to.y) < sameFloor;
    }

    /// The search goes from polygon to polygon, so it bends at tile corners even on open ground.
    std::vector<Vec3> Straightened(const std::vector<Vec3>& corners) const {
        constexpr std::size_t lookAhead = 8;
        std::vector<Vec3> kept;
        for (std::size_t at = 0; at < corners.size();) {
            kept.push_back(corners[at]);
            // Tries the furthest corner first, 8 ahead, and steps back until one can be walked to.
            // The very next corner needs no test, since the search itself joined the two. At the
            // last corner `next` passes the end and the loop stops.
            std::size_t next = std::max(at + 1, std::min(at + lookAhead, corners.size() - 1));
            while (next > at + 1 && !CanWalkStraight(corners[at], corners[next])) --next;
            at = next;
        }
        return kept;
    }

    // Declared before the query, which points to it, so that it is destroyed after it.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const TileGrid& grid) : grid(grid), tileData(grid.Count()), native(std::make_unique<Native>()) {
    const Vec3 origin = grid.bounds.min;
    const dtNavMeshParams layout{
        {origin.x, origin.y, origin.z}, TileGrid::tileSize, TileGrid::tileSize, grid.Count(), mostPolygonsInTile};
    // Tile and polygon numbers share one reference with a reuse counter, so a grid with too many
    // tiles leaves too few bits and is refused.
    if (dtStatusFailed(native->mesh.init(&layout)) ||
        dtStatusFailed(native->query.init(&native->mesh, mostSearchNodes)))
        Log::Fatal("A navigation surface of {} tiles is too large", grid.Count());
}

NavMesh::~NavMesh() = default;

void NavMesh::Replace(std::vector<NavTile> tiles) {
    for (auto& [tile, baked] : tiles) {
        const IVec2 place = grid.PlaceOf(tile);
        // The old tile must leave the mesh before its bytes are replaced below. Where there is
        // none yet, the reference is 0 and nothing is removed.
        native->mesh.removeTile(native->mesh.getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
        auto& data = tileData[tile] = std::move(baked);
        // No bytes means nothing to walk on, and the tile stays out of the mesh.
        if (data.empty()) continue;
        if (reinterpret_cast<const dtMeshHeader*>(data.data())->polyCount > mostPolygonsInTile ||
            dtStatusFailed(native->mesh.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr)))
            Log::Error("Navigation tile ({}, {}) is too intricate to be used", place.x, place.y);
    }
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    const auto spot = native->Locate(point, reach);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = native->Locate(from, Navigation::tolerance);
    auto end = native->Locate(to, Navigation::tolerance);
    if (!start || !end) return {};

    std::vector<dtPolyRef> corridor = native->Corridor(*start, *end);
    if (corridor.empty()) return {};
    const bool isComplete = corridor.back() == end->polygon;
    if (!isComplete) {
        // This must read the first search's nodes before the second `Corridor` call overwrites
        // them. Starting from `start` gives it a result even when nothing reached lies nearer to
        // the goal.
        end = native->NearestReached(*start, to);
        corridor = native->Corridor(*start, *end);
    }
    return {isComplete ? NavPath::Status::Complete : NavPath::Status::Partial,
            native->Straightened(native->Corners(start->point, end->point, corridor))};
}

}  // namespace forecourt
