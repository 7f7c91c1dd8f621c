/*
 * Holds four separate ways to draw less: a draw distance for each camera layer, objects switched
 * by their distance from the player, a node switched off outside the main camera's view, and many
 * meshes merged into one. The first and the last do their work once, on the first frame; the other
 * two check in the late update.
 */
#include "game/town/Culling.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "game/core/Layers.h"

namespace forecourt {

void DistanceCullingManager::OnFirstFrame() {
    constexpr float usual = 150;
    constexpr std::pair<int, float> others[] = {{layer::wash, 100},      {layer::interaction, 50},
                                                {layer::car, 100},       {layer::people, 100},
                                                {layer::backdrop, 2000}, {layer::smallProps, 50}};
    for (Camera* camera : {mainCamera.Get(), buildCamera.Get()}) {
        if (!camera) continue;
        // This fills all the layers, so the exceptions have to be written after it.
        camera->layerCullDistances.fill(usual);
        for (const auto& [number, metres] : others) camera->layerCullDistances[number] = metres;
    }
}

void OpenerByDistance::OnLateUpdate() {
    timer += Time::Delta();
    // Time adds up even without a player, so one who appears late is not kept waiting for a full
    // interval.
    if (timer <= maxTimer || !player) return;
    timer = 0;
    for (const auto& [obj, minDistance] : items)
        if (obj) obj->SetActive(Distance(*player, *obj) <= minDistance);
}

void DisableWhenOutOfView::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Shot shot(*camera, glm::max(PerRun<Screen>().size, 1), 1);
    GetNode().SetActive(shot.frustum.Touches(ShownBounds(GetNode())));
}

void MeshCombiner::OnFirstFrame() {
    Node& whole = GetNode();
    // Takes each part from its own space through the world's into this node's, so the parts keep
    // their places wherever the node stands.
    const Mat4 toWhole = glm::inverse(whole.Matrix());
    MeshBuilder pen;
    for (const MeshRenderer* part : whole.GetAllInChildren<MeshRenderer>())
        if (part->IsLive() && part->GetMesh()) pen.Append(*part->GetMesh(), toWhole * part->GetNode().Matrix());
    // Comes after the gathering, which leaves out parts that are not live. The node itself stays
    // on, since it shows the result.
    for (const MeshRenderer* part : whole.GetAllInChildren<MeshRenderer>())
        if (&part->GetNode() != &whole) part->GetNode().SetActive(false);
    MeshRenderer* own = whole.Get<MeshRenderer>();
    (own ? *own : whole.Add<MeshRenderer>()).SetMesh(pen.Build());
}

}  // namespace forecourt
