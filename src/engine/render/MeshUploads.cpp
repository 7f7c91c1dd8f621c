/*
 * Uploads a mesh when it is first asked for and sweeps out old entries every 60 frames. BeginFrame
 * has to run once a frame, because its counter decides when a mesh is deformed anew.
 */
#include "engine/render/MeshUploads.h"

#include "engine/render/MeshRenderer.h"

namespace forecourt {

void MeshUploads::BeginFrame() {
    constexpr int framesBetweenSweeps = 60;
    triangles = drawCalls = 0;
    if (++frame % framesBetweenSweeps != 0) return;
    std::erase_if(uploads, [&](const auto& entry) {
        const auto& [key, upload] = entry;
        // Rigid entries last as long as their mesh; deformed ones also go after more than 60
        // frames without use.
        return upload.source.expired() || (key.second && frame - upload.deformedInFrame > framesBetweenSweeps);
    });
}

const GpuMesh& MeshUploads::Get(const SharedMesh& mesh, const MeshRenderer* owner) {
    // Undeformed renderers of one mesh thus share a single upload.
    if (owner && !owner->IsDeformed()) owner = nullptr;
    const std::pair key(mesh.get(), owner);
    auto found = uploads.find(key);
    // A new mesh may have come to lie where an old one was.
    if (found == uploads.end() || found->second.source.expired()) {
        const auto use = owner ? GpuMesh::Use::Deformed : GpuMesh::Use::Rigid;
        found = uploads.insert_or_assign(key, Upload{mesh, GpuMesh(*mesh, use)}).first;
    }
    Upload& upload = found->second;
    // Further calls in the same frame reuse the vertices deformed by the first.
    if (owner && std::exchange(upload.deformedInFrame, frame) != frame) upload.mesh.Deform(owner->Deformed(*mesh));
    return upload.mesh;
}

void MeshUploads::Draw(const GpuMesh& mesh, const GpuMesh::Part& part) {
    if (part.triangles == 0) return;
    mesh.Draw(part);
    Count(part.triangles);
}

void MeshUploads::Count(int drawnTriangles) {
    triangles += drawnTriangles;
    ++drawCalls;
}

}  // namespace forecourt
