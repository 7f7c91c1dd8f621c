#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Node.h"

namespace forecourt {

class NavMesh;
struct NavTile;

/// Where people can walk: on and between the solid colliders on `layers` that are no part of a `RigidBody`, inside
/// `bounds` of the world. They need 1.8 m of headroom, pass doorways of 1.1 m, and climb steps of 35 cm and slopes of
/// 45 degrees. It is baked in its first frame, or when it is first asked.
class NavSurface final : public Behaviour {
public:
    explicit NavSurface(const Bounds& bounds, LayerMask layers = allLayers);
    ~NavSurface() override;

    /// Bakes again, in the background, wherever colliders have changed. Paths know of it two frames later.
    void Rebuild();
    /// The same, and calls `whenKnown` just before `rebuilt` is raised for this rebuild.
    void Rebuild(std::function<void()> whenKnown);
    /// Raised once for each `Rebuild`, when paths know of it.
    Event<> rebuilt;

    /// For the rest of this folder.
    const NavMesh& Mesh();
    LayerMask Layers() const { return layers; }

private:
    struct Rebuilding {
        std::int64_t dueFrame;
        std::future<std::vector<NavTile>> tiles;
        std::function<void()> whenKnown;
    };

    void OnEnable() override;
    void OnFirstFrame() override { Mesh(); }
    void OnUpdate() override;
    void OnDisable() override;

    std::future<std::vector<NavTile>> BakeChangedTiles();

    Bounds bounds;
    LayerMask layers;
    std::unique_ptr<NavMesh> mesh;
    /// For each tile, the revisions of the colliders it was last baked from.
    std::vector<std::vector<std::uint64_t>> bakedFrom;
    std::deque<Rebuilding> rebuilds;
};

}  // namespace forecourt
