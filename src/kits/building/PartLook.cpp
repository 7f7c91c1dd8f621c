/*
 * Remembers the materials, layers and trigger flags below a node the first time each is
 * overridden, and writes them back in `Restore`. Tinting and lifting are recorded apart, so either
 * can be used without the other. Nodes, renderers and colliders are held by `Ref` and checked
 * before use when put back, as they may have gone in between.
 */
#include "kits/building/PartLook.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

namespace {

// Counts the slots the mesh's vertices name as well as the materials set: one material and a
// highest vertex slot of 2 give 3.
int SlotCount(const MeshRenderer& renderer) {
    int count = static_cast<int>(renderer.Materials().size());
    if (const SharedMesh& mesh = renderer.GetMesh())
        for (const Vertex& vertex : mesh->vertices) count = std::max(count, vertex.slot + 1);
    return count;
}

void EveryNode(Node& node, auto&& call) {
    call(node);
    for (Node* child : node.Children()) EveryNode(*child, call);
}

/// A collider reads its layer and kind as it is enabled, so it is made again even where the flag stays.
void Refit(Collider& collider, bool isTrigger) {
    collider.SetTrigger(!isTrigger);
    collider.SetTrigger(isTrigger);
}

}  // namespace

void PartLook::Tint(Color tint) {
    if (!root) return;
    // Recorded on the first tint only; a later one would otherwise take the tint for the original
    // look.
    if (!isTinted) {
        isTinted = true;
        for (MeshRenderer* renderer : root->GetAllInChildren<MeshRenderer>()) {
            const auto materials = renderer->Materials();
            Painted& was = painted.emplace_back(renderer, std::vector(materials.begin(), materials.end()));
            // Slots without a material of their own get a default one here, so that the loop below
            // tints them too.
            was.materials.resize(SlotCount(*renderer));
        }
    }
    constexpr float glow = .35f;
    for (const Painted& was : painted) {
        if (!was.renderer) continue;
        for (int slot = 0; slot < std::ssize(was.materials); ++slot) {
            Material& material = was.renderer->GetMaterial(slot);
            material.color = tint;
            material.emission = tint.Shaded(glow).WithAlpha(1);
        }
    }
}

// A second call is ignored until `Restore`, even with another layer.
void PartLook::Lift(int layer) {
    if (!root || isLifted) return;
    isLifted = true;
    EveryNode(*root, [&](Node& node) {
        layered.push_back({&node, node.Layer()});
        node.SetLayer(layer);
    });
    // Comes after the layers are set, because refitting is what makes a collider take up its
    // node's new layer.
    for (Collider* collider : root->GetAllInChildren<Collider>()) {
        solids.push_back({collider, collider->IsTrigger()});
        Refit(*collider, true);
    }
}

void PartLook::Restore() {
    for (const Painted& was : painted)
        if (was.renderer)
            for (int slot = 0; slot < std::ssize(was.materials); ++slot)
                was.renderer->GetMaterial(slot) = was.materials[slot];
    // Layers go back before the colliders are refitted, for the same reason as in `Lift`.
    for (const Layered& was : layered)
        if (was.node) was.node->SetLayer(was.layer);
    for (const Solid& was : solids)
        if (was.collider) Refit(*was.collider, was.isTrigger);
    painted.clear();
    layered.clear();
    solids.clear();
    isTinted = isLifted = false;
}

}  // namespace forecourt
