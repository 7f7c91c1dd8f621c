#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class Collider;
class MeshRenderer;
class Node;

/// How a part looked and stood before the placer tinted it or took it in hand, so that it can be put back as it was.
class PartLook {
public:
    explicit PartLook(Node& root) : root(&root) {}

    /// Every material below the root takes this colour, and glows a little with it so that it reads in the shade.
    void Tint(Color tint);
    /// Its solids become triggers on `layer`, where neither rays, walkers nor paths meet them.
    void Lift(int layer);
    /// Back as it was before the first `Tint` and `Lift`.
    void Restore();

private:
    struct Painted {
        Ref<MeshRenderer> renderer;
        std::vector<Material> materials;
    };
    struct Layered {
        Ref<Node> node;
        int layer;
    };
    struct Solid {
        Ref<Collider> collider;
        bool isTrigger;
    };

    Ref<Node> root;
    std::vector<Painted> painted;
    std::vector<Layered> layered;
    std::vector<Solid> solids;
    bool isTinted = false, isLifted = false;
};

}  // namespace forecourt
