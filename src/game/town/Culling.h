#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

// What keeps the town cheap to draw.

namespace forecourt {

class Camera;

/// Tells cameras how far off each layer is still drawn.
class DistanceCullingManager final : public Behaviour {
public:
    Ref<Camera> mainCamera, buildCamera;

private:
    void OnFirstFrame() override;
};

/// Keeps things switched on only while the player is near them.
class OpenerByDistance final : public Behaviour {
public:
    struct Item {
        Ref<Node> obj;
        float minDistance;
    };

    std::vector<Item> items;
    Ref<Node> player;
    /// Seconds between two looks.
    float maxTimer = 1;

private:
    void OnLateUpdate() override;

    float timer = 0;
};

/// Switches its node off once the main camera cannot see it. Its owner has to switch it on again.
class DisableWhenOutOfView final : public Behaviour {
private:
    void OnLateUpdate() override;
};

/// Makes one mesh, on its own node, of all those at and below it.
class MeshCombiner final : public Behaviour {
private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
