#pragma once

#include <map>

#include "engine/render/GpuMesh.h"

namespace forecourt {

class MeshRenderer;

/// Keeps on the graphics card the meshes that are being drawn, and counts what is drawn.
class MeshUploads {
public:
    /// Forgets the counts, and whatever is no longer needed.
    void BeginFrame();
    /// Good until the next frame. With an `owner`, the mesh is as that one deforms it.
    const GpuMesh& Get(const SharedMesh& mesh, const MeshRenderer* owner = nullptr);

    void Draw(const GpuMesh& mesh, const GpuMesh::Part& part);
    void Count(int drawnTriangles);
    int triangles = 0, drawCalls = 0;

private:
    struct Upload {
        std::weak_ptr<const Mesh> source;
        GpuMesh mesh;
        int deformedInFrame = -1;
    };

    std::map<std::pair<const Mesh*, const MeshRenderer*>, Upload> uploads;
    int frame = 0;
};

}  // namespace forecourt
