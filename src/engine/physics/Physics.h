#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace forecourt {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

enum class Triggers { Ignore, Include };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = allLayers;
    Triggers triggers = Triggers::Ignore;
    /// Nothing at or below this node is seen.
    const Node* except = nullptr;
};

/// Questions about the live colliders, as their nodes stand at this moment, and the rules of what meets what.
class Physics {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};

    /// The nearest hit. A cast does not see a collider that it starts inside. `reach` may be infinite.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, const QueryFilter& filter = {});
    /// One hit for each collider on the way, the nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, const QueryFilter& filter = {});
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
    /// The hit's distance is how far the sphere's centre gets.
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                            const QueryFilter& filter = {});

    /// The colliders that a convex shape at `pose` would touch, in the order they were enabled.
    static std::vector<Collider*> Overlap(const Shape& shape, const Pose& pose, const QueryFilter& filter = {});
    /// The colliders whose bounds touch `bounds`, in the same order.
    static std::vector<Collider*> OverlapBounds(const Bounds& bounds, const QueryFilter& filter = {});

    /// Whether colliders on two layers stop and trigger each other. At first all do. Set it before building a scene.
    static void SetLayersCollide(int layer, int otherLayer, bool collide);

private:
    friend class App;
    static void Step();
    static void Interpolate();
};

}  // namespace forecourt
