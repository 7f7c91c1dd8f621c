/*
 * Picks a mesh by distance, and works out on the processor where deformed vertices stand. Deformed
 * adds the blend shapes first and then lets the joints move the result, so the shapes' offsets
 * belong to the rest pose. SetJoints stores that pose as matrices, and JointMoves sets them
 * against the nodes as they stand now, for both Deformed and DeformationKey. The constructor sets
 * a first level, which GetMesh and MeshAt rely on.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/HashOf.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

// A blend shape at this weight is added in full; at 50 its offsets count half.
constexpr float fullWeight = 100;
/// How far limbs may reach out of the rest pose, as a share of the mesh's longest side.
constexpr float jointReach = .35f;

}  // namespace

MeshRenderer& MeshRenderer::SetMesh(SharedMesh mesh) {
    levels = {{std::move(mesh)}};
    return *this;
}

MeshRenderer& MeshRenderer::AddDetailLevel(SharedMesh mesh, float distance) {
    levels.push_back({std::move(mesh), distance});
    return *this;
}

const SharedMesh& MeshRenderer::MeshAt(float distance) const {
    // The search runs from the coarsest level inwards: with levels from 0, 10 and 30, a distance
    // of 12 falls short of 30 and stops at 10.
    std::size_t level = levels.size() - 1;
    while (level > 0 && distance < levels[level].from) --level;
    return levels[level].mesh;
}

Material& MeshRenderer::GetMaterial(int slot) {
    if (slot < 0 || slot >= Mesh::maxSlots) Log::Fatal("A mesh has no material slot {}", slot);
    if (slot >= std::ssize(materials)) materials.resize(slot + 1);
    return materials[slot];
}

MeshRenderer& MeshRenderer::SetJoints(const std::vector<Node*>& nodes) {
    joints.clear();
    // This takes mesh space to joint space, so the product in JointMoves cancels out until a node
    // moves.
    for (Node* joint : nodes) joints.push_back({joint, glm::inverse(joint->Matrix()) * GetNode().Matrix()});
    return *this;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0) return;
    // Even a weight of 0 makes room here, and from then on IsDeformed is true.
    if (shape >= std::ssize(blendWeights)) blendWeights.resize(shape + 1);
    blendWeights[shape] = weight;
}

float MeshRenderer::GetBlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(blendWeights) ? blendWeights[shape] : 0;
}

std::vector<Mat4> MeshRenderer::JointMoves() const {
    const Mat4 toMesh = glm::inverse(GetNode().Matrix());
    std::vector<Mat4> moves;
    // A joint whose node is gone keeps its place, so that the others still match the vertices'
    // joint numbers.
    for (const Joint& joint : joints) moves.push_back(joint.node ? toMesh * joint.node->Matrix() * joint.rest : Mat4());
    return moves;
}

std::uint64_t MeshRenderer::DeformationKey() const {
    if (!IsDeformed()) return 0;
    std::uint64_t key = blendWeights.size() + 1;
    for (const float weight : blendWeights) key = HashOf(static_cast<double>(weight), key);
    for (const Mat4& move : JointMoves()) key = HashOf(move, key);
    return key;
}

std::vector<Vertex> MeshRenderer::Deformed(const Mesh& mesh) const {
    std::vector<Vertex> vertices = mesh.vertices;
    for (std::size_t shape = 0; shape < std::min(blendWeights.size(), mesh.blendShapes.size()); ++shape)
        for (std::size_t i = 0; blendWeights[shape] != 0 && i < mesh.blendShapes[shape].size(); ++i)
            vertices[i].position += mesh.blendShapes[shape][i] * (blendWeights[shape] / fullWeight);
    if (joints.empty()) return vertices;

    const std::vector<Mat4> moves = JointMoves();
    // Joint numbers past the end of the list follow the last joint.
    const auto moveOf = [&](std::size_t joint) -> const Mat4& { return moves[std::min(joint, moves.size() - 1)]; };
    for (Vertex& vertex : vertices) {
        Mat4 move = moveOf(vertex.joint);
        // A second share of 51 is 51 / 255, so the second joint counts a fifth and the first the
        // rest.
        if (vertex.secondShare > 0) move += (moveOf(vertex.secondJoint) - move) * (vertex.secondShare / 255.f);
        vertex.position = move * Vec4(vertex.position, 1);
        vertex.normal = Mat3(move) * vertex.normal;
    }
    return vertices;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!GetMesh()) return {};
    Bounds local = GetMesh()->bounds;
    if (!joints.empty() && !local.IsEmpty()) {
        const Vec3 size = local.Size();
        // A longest side of 2 adds 1.4 to every side of the box, which is .7 at each end.
        local = Bounds::Around(local.Centre(), size + 2 * jointReach * std::max({size.x, size.y, size.z}));
    }
    return local.Transformed(GetNode().Matrix());
}

Bounds ShownBounds(const Node& node) {
    Bounds all;
    for (const MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>())
        if (renderer->IsLive()) all.Include(renderer->WorldBounds());
    return all;
}

}  // namespace forecourt
