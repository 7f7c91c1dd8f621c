#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace forecourt {

class MeshRenderer;

/// A mesh that is near enough to be drawn, at the level of detail for its distance.
struct Subject {
    SharedMesh mesh;
    Mat4 matrix;
    Bounds bounds;
    float distance = 0;
    bool castsShadow = true;
    /// Null for scenery.
    const MeshRenderer* owner = nullptr;
};

/// What one camera sees at one moment.
class Shot {
public:
    /// `detail` scales the distances at which meshes get coarser or vanish.
    Shot(const Camera& camera, IVec2 size, float detail);

    const Camera& camera;
    IVec2 size;
    Pose eye;
    Mat4 worldToClip;
    Frustum frustum;

    /// Sees from so near to so far, whatever the camera says.
    void Clip(float near, float far);

    /// The layers of the world proper, without what is drawn in front of it.
    LayerMask WorldLayers() const { return camera.cullingMask & ~camera.overlayLayers; }
    /// Whether something on that node, at that point, is on a layer that shows and near enough for it.
    bool Reaches(const Node& node, Vec3 point) const;
    /// Everything on `layers` that touches `within`, nearest first, as it would be from `closer` metres nearer.
    std::vector<Subject> Gather(LayerMask layers, const Frustum& within, float closer = 0) const;
    std::optional<Subject> SubjectOf(const MeshRenderer& renderer, const Frustum& within, float closer = 0) const;

private:
    float DistanceTo(const Bounds& bounds, float closer) const;
    float ReachOf(const Node& node) const;

    float detail;
};

}  // namespace forecourt
