/*
 * Bakes walkable tiles from colliders and swaps them into the mesh while the game runs. `Rebuild`
 * starts a bake on another thread and queues it, and `OnUpdate` takes it in at its due frame and
 * tells the listeners. `Mesh` makes the first bake when it is first asked for, and waits for it.
 * `bakedFrom` keeps the collider revisions behind each tile, so unchanged tiles are skipped.
 */
#include "engine/navigation/NavSurface.h"

#include <unordered_map>

#include "engine/navigation/LiveSurfaces.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace forecourt {

NavSurface::NavSurface(const Bounds& bounds, LayerMask layers)
    : bounds(bounds), layers(layers), bakedFrom(TileGrid(bounds).Count()) {}

NavSurface::~NavSurface() = default;

void NavSurface::Rebuild() { Rebuild(nullptr); }

void NavSurface::Rebuild(std::function<void()> whenKnown) {
    // The frame is fixed beforehand and waits for the bake if it must, so the game never depends on thread timing.
    constexpr int framesToBake = 2;
    rebuilds.push_back({Time::Frame() + framesToBake, {}, std::move(whenKnown)});
    // Without a mesh there is nothing to patch: the first `Mesh` call bakes from the colliders as
    // they are then. The entry is still queued for its callback.
    if (mesh) rebuilds.back().tiles = BakeChangedTiles();
}

const NavMesh& NavSurface::Mesh() {
    if (!mesh) {
        mesh = std::make_unique<NavMesh>(TileGrid(bounds));
        mesh->Replace(BakeChangedTiles().get());
    }
    return *mesh;
}

std::future<std::vector<NavTile>> NavSurface::BakeChangedTiles() {
    const TileGrid grid(bounds);
    std::unordered_map<std::uint64_t, std::shared_ptr<const Facets>> facetsByRevision;
    std::vector<TileSource> sources;
    for (int tile = 0; tile < grid.Count(); ++tile) {
        std::vector<Collider*> colliders = Physics::OverlapBounds(grid.SurroundingsOf(tile), {layers});
        std::erase_if(colliders, [](const Collider* collider) { return collider->GetBody(); });
        std::vector<std::uint64_t> revisions;
        for (const Collider* collider : colliders) revisions.push_back(collider->Revision());
        if (revisions == bakedFrom[tile]) continue;
        // Noted before the bake is done, so its result must be used: if it were dropped, these
        // tiles would count as up to date.
        bakedFrom[tile] = std::move(revisions);

        sources.push_back({tile});
        for (const Collider* collider : colliders) {
            // A collider that touches several tiles is turned into facets once. The other thread
            // is handed these facets, not the colliders, which may change meanwhile.
            auto& facets = facetsByRevision[collider->Revision()];
            if (!facets) facets = std::make_shared<Facets>(collider->WorldFacets());
            sources.back().solids.push_back(facets);
        }
    }
    // Destroying such a future waits for its bake to end.
    return std::async(std::launch::async, BakeTiles, grid, std::move(sources));
}

void NavSurface::OnEnable() {
    LiveSurfaces& live = PerRun<LiveSurfaces>();
    live.all.insert(live.all.begin(), this);
    live.changed();
}

void NavSurface::OnUpdate() {
    if (LiveSurfaces& live = PerRun<LiveSurfaces>(); live.obstaclesMoved) {
        // The first surface to update clears the flag and rebuilds for all, so the others do not
        // repeat it.
        live.obstaclesMoved = false;
        for (NavSurface* surface : live.all) surface->Rebuild();
    }
    while (!rebuilds.empty() && rebuilds.front().dueFrame <= Time::Frame()) {
        // A rebuild that was asked for before the first bake has nothing to add to it.
        if (auto& tiles = rebuilds.front().tiles; tiles.valid()) mesh->Replace(tiles.get());
        // Taken out of the queue before anyone is told, since a listener may ask for another
        // rebuild.
        const std::function<void()> whenKnown = std::move(rebuilds.front().whenKnown);
        rebuilds.pop_front();
        PerRun<LiveSurfaces>().changed();
        if (whenKnown) whenKnown();
        rebuilt();
    }
}

void NavSurface::OnDisable() {
    LiveSurfaces& live = PerRun<LiveSurfaces>();
    std::erase(live.all, this);
    live.changed();
}

}  // namespace forecourt
