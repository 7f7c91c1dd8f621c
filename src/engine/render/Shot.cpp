/*
 * Works out what a camera shows. Mesh renderers and scenery chunks are tested against layers, a
 * frustum and their distance, and those that pass come back nearest first, each with the mesh for
 * its distance. Detail scales the limits: at .5, a mesh with a view distance of 80 metres vanishes
 * at 40.
 */
#include "engine/render/Shot.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"

namespace forecourt {
namespace {

bool IsOn(LayerMask layers, const Node& node) { return layers & MaskOf(node.Layer()); }

}  // namespace

Shot::Shot(const Camera& camera, IVec2 size, float detail)
    : camera(camera), size(size), eye(camera.GetNode().GetPose()), detail(detail) {
    Clip(camera.nearClip, camera.farClip);
}

void Shot::Clip(float near, float far) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // The frustum is cut from this same matrix, so the two must change together.
    worldToClip = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, near, far) * camera.View();
    frustum = Frustum(worldToClip);
}

float Shot::DistanceTo(const Bounds& bounds, float closer) const {
    // Clamping the eye into the box gives the box's nearest point, which is the eye itself when
    // inside, so the distance is then 0.
    return std::max(glm::distance(eye.position, glm::clamp(eye.position, bounds.min, bounds.max)) - closer, 0.f);
}

float Shot::ReachOf(const Node& node) const {
    // A layer distance of 0 or less counts as unset.
    const float reach = camera.layerCullDistances[node.Layer()];
    return reach > 0 ? reach : camera.farClip;
}

bool Shot::Reaches(const Node& node, Vec3 point) const {
    return IsOn(camera.cullingMask, node) && glm::distance(eye.position, point) <= ReachOf(node);
}

std::optional<Subject> Shot::SubjectOf(const MeshRenderer& renderer, const Frustum& within, float closer) const {
    const Bounds bounds = renderer.WorldBounds();
    if (!within.Touches(bounds)) return {};
    const float distance = DistanceTo(bounds, closer);
    // Detail shortens the renderer's own distance but not its layer's.
    if (distance > std::min(ReachOf(renderer.GetNode()), renderer.viewDistance * detail)) return {};
    // Dividing here is the same as multiplying each of the mesh's distances by the detail.
    const SharedMesh& mesh = renderer.MeshAt(distance / detail);
    if (!mesh) return {};
    return Subject{mesh, renderer.GetNode().Matrix(), bounds, distance, renderer.castsShadow, &renderer};
}

std::vector<Subject> Shot::Gather(LayerMask layers, const Frustum& within, float closer) const {
    std::vector<Subject> subjects;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive())
        if (IsOn(layers, renderer->GetNode()))
            if (auto subject = SubjectOf(*renderer, within, closer)) subjects.push_back(std::move(*subject));

    for (Scenery* scenery : Scenery::AllLive()) {
        const Node& node = scenery->GetNode();
        if (!IsOn(layers, node)) continue;
        // The boxes of `seenFrom` are in the node's space, so the eye is brought there once and
        // the boxes stay as they are.
        const Vec3 eyeHere = glm::inverse(node.Matrix()) * Vec4(eye.position, 1);
        for (const auto& [prop, localBounds] : scenery->Chunks()) {
            const auto holds = [&](const Bounds& box) { return box.Contains(eyeHere); };
            if (!prop.seenFrom.empty() && std::ranges::none_of(prop.seenFrom, holds)) continue;
            const Bounds bounds = localBounds.Transformed(node.Matrix());
            const float distance = DistanceTo(bounds, closer);
            if (distance > std::min(ReachOf(node), prop.viewDistance * detail) || !within.Touches(bounds)) continue;
            // The far mesh takes over at exactly `farFrom`, scaled by the detail.
            const bool isFar = prop.far && distance >= prop.farFrom * detail;
            subjects.push_back({isFar ? prop.far : prop.near, node.Matrix(), bounds, distance, prop.castsShadow});
        }
    }
    std::ranges::sort(subjects, {}, &Subject::distance);
    return subjects;
}

}  // namespace forecourt
