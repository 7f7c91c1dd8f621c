#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace forecourt {

/// Owns every node, calls the hooks that come with time, and frees what was destroyed. Only `App` drives it.
class World {
public:
    Node& Root() { return root; }

    void RunFirstFrames();
    /// Calls `Update`, `LateUpdate` or `FixedStep` on all who use it, in the order they were enabled.
    void Tick(Hook hook);
    void FreeDestroyed();

private:
    friend class Behaviour;
    friend class Node;

    struct TickList {
        std::vector<Behaviour*> members;
        bool hasGaps = false;
    };

    void Enlist(Behaviour& behaviour);
    void JoinTicks(Behaviour& behaviour);
    void Discharge(Behaviour& behaviour);
    void Doom(Node& node) { doomedNodes.push_back(node); }
    void Doom(Behaviour& behaviour) { doomedBehaviours.push_back(behaviour); }

    Node root{"World"};
    std::array<TickList, 3> ticks;
    std::vector<Ref<Behaviour>> awaitingFirstFrame, doomedBehaviours;
    std::vector<Ref<Node>> doomedNodes;
};

}  // namespace forecourt
