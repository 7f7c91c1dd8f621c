#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Staged.h"

namespace forecourt {

/// Shows a mesh at its node. It costs nothing in a frame that is not drawn, and while it stands still its shadow is
/// kept from frame to frame. What never moves or changes is cheaper still as `Scenery`.
class MeshRenderer final : public Staged<MeshRenderer> {
public:
    explicit MeshRenderer(SharedMesh mesh = nullptr) { SetMesh(std::move(mesh)); }

    bool castsShadow = true;
    /// It is not drawn from farther away than this.
    float viewDistance = std::numeric_limits<float>::infinity();
    /// The width and length of a soft dark patch under it, at its node's y = 0.
    Vec2 contactShadow;

    /// The finest mesh; null if there is none.
    const SharedMesh& GetMesh() const { return levels.front().mesh; }
    /// Replaces every level of detail.
    MeshRenderer& SetMesh(SharedMesh mesh);
    /// Adds a coarser mesh to show from `distance` on. Add them from near to far.
    MeshRenderer& AddDetailLevel(SharedMesh mesh, float distance);
    const SharedMesh& MeshAt(float distance) const;

    /// Its own material for a slot of the mesh, shared by all levels of detail. The reference stays good until a
    /// higher slot is first asked for.
    Material& GetMaterial(int slot = 0);
    /// As far as they have been asked for; the rest are as `Material{}`.
    std::span<const Material> Materials() const { return materials; }

    /// Makes the vertices follow these nodes, by their joint numbers. Call it while the nodes stand as the mesh
    /// was drawn: that is the rest pose.
    MeshRenderer& SetJoints(const std::vector<Node*>& nodes);
    /// 0 to 100.
    void SetBlendShapeWeight(int shape, float weight);
    float GetBlendShapeWeight(int shape) const;
    /// Whether joints or blend shapes move its vertices.
    bool IsDeformed() const { return !joints.empty() || !blendWeights.empty(); }
    /// The vertices of one of its meshes as they stand now, in its node's space.
    std::vector<Vertex> Deformed(const Mesh& mesh) const;
    /// The same for as long as its vertices stand as they do: 0 for one that is not deformed.
    std::uint64_t DeformationKey() const;

    /// The box round its finest mesh; a jointed one is given room to move.
    Bounds WorldBounds() const;

private:
    struct Level {
        SharedMesh mesh;
        float from = 0;
    };
    struct Joint {
        Ref<Node> node;
        /// From the mesh's space to the joint's, at rest.
        Mat4 rest;
    };

    /// For each joint, from the mesh's space at rest to where the joint has taken it.
    std::vector<Mat4> JointMoves() const;

    std::vector<Level> levels;
    std::vector<Material> materials;
    std::vector<Joint> joints;
    std::vector<float> blendWeights;
};

/// The box round everything that is shown at and below `node`.
Bounds ShownBounds(const Node& node);

}  // namespace forecourt
