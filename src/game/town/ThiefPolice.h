#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A guard who walks his round and watches for the player ahead of him, within a cone and a distance and with a clear
/// line of sight. Seen long enough, the player is only written down.
class ThiefPolice final : public Behaviour {
public:
    /// Its children are the waypoints, in order.
    Ref<Node> path;
    Ref<Node> currentPoint;
    int pathID = 0;
    Ref<Node> player;
    /// From the guard's forward to the player, and how far away he is, as last measured.
    float angle = 0, dis = 0;
    /// Half the cone of sight, in degrees.
    float seeAngleRatio = 45;
    float seeDistance = 12;
    bool inRange = false, isSee = false;
    float speed = 1.3f;
    float seeTime = 0, seeMaxTime = 1.5f;
    /// Put where the sight ray struck.
    Ref<Node> rayPoint;

    Ref<Node> FindNewPoint();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// Whether the ray towards the player finds him first.
    bool Sees();
    void Face(Vec3 point);
};

}  // namespace forecourt
