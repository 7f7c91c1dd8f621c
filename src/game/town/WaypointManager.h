#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

enum class WaypointID;

/// Keeps the marker over its one target, or at the edge of the screen that is nearest to it.
class WaypointManager final : public Behaviour {
public:
    /// From the target to the marker.
    Vec3 offset;

    void SetTarget(Node& newTarget, WaypointID id);
    void CloseTarget();

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    Vec2 MarkerPixel(Vec2 halfSize) const;

    Ref<Node> target, player;
    bool isShowing = false;
};

}  // namespace forecourt
