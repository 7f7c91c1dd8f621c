/*
 * Uploads a mesh to the graphics card and draws ranges of its triangles. The constructor first
 * groups the triangles by kind, which fills the list of parts, and then uploads the indices in
 * that order. A rigid mesh gets its vertices there and then, while a deformed one gets them from
 * `Deform`, which therefore has to run before the first draw. `Draw` binds the layout and nothing
 * else, so the shader and its textures must be in place by then.
 */
#include "engine/render/GpuMesh.h"

#include <bit>
#include <cstring>
#include <map>

#include "engine/render/HashOf.h"

namespace forecourt {
namespace {

// Takes 12 + 8 + 4 + 4 + 4 = 32 bytes with no gaps. `HashOf` needs a multiple of eight, and both
// it and `memcmp` read raw bytes, so padding would make equal vertices differ.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    /// Three of the normal, then the surface.
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
    std::uint32_t slot;
};

PackedVertex Pack(const Vertex& vertex) {
    const Vec3 normal = glm::clamp(vertex.normal, -1.f, 1.f) * 127.f;
    // The uv of other surfaces is dropped, so that vertices which differ in nothing else can be
    // welded.
    const bool usesUv = vertex.surface == Surface::Picture || vertex.surface == Surface::Halo;
    return {vertex.position,
            usesUv ? vertex.uv : Vec2(),
            {static_cast<std::int8_t>(normal.x), static_cast<std::int8_t>(normal.y), static_cast<std::int8_t>(normal.z),
             static_cast<std::int8_t>(vertex.surface)},
            vertex.color,
            vertex.slot};
}

/// Packs the vertices that `indices` use, those that are alike only once, and points the indices at the result.
std::vector<PackedVertex> Weld(std::span<const Vertex> vertices, std::span<std::uint32_t> indices) {
    constexpr std::uint32_t none = ~0u;
    std::vector<PackedVertex> welded;
    // More than twice as many entries as vertices, so that probing reaches a free one, and a power
    // of two, so that a mask can wrap the hash: 3 vertices give bit_ceil(7) = 8.
    std::vector<std::uint32_t> table(std::bit_ceil(vertices.size() * 2 + 1), none), renamed(vertices.size(), none);
    const auto add = [&](const PackedVertex& vertex) {
        for (std::uint64_t hash = HashOf(vertex);; ++hash) {
            std::uint32_t& entry = table[hash & (table.size() - 1)];
            if (entry == none) {
                entry = static_cast<std::uint32_t>(welded.size());
                welded.push_back(vertex);
            }
            if (std::memcmp(&welded[entry], &vertex, sizeof vertex) == 0) return entry;
        }
    };
    for (std::uint32_t& index : indices) {
        if (renamed[index] == none) renamed[index] = add(Pack(vertices[index]));
        index = renamed[index];
    }
    return welded;
}

GpuMesh::Kind KindOf(Surface surface) {
    switch (surface) {
        case Surface::Paint:
        case Surface::Chrome: return GpuMesh::Kind::Glossy;
        case Surface::Picture: return GpuMesh::Kind::Picture;
        case Surface::Floor:
        case Surface::Ground: return GpuMesh::Kind::Ground;
        case Surface::Glass: return GpuMesh::Kind::Glass;
        case Surface::Halo: return GpuMesh::Kind::Halo;
        default: return GpuMesh::Kind::Matte;
    }
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, Use use) {
    std::vector<std::uint32_t> sorted = SortIntoParts(mesh);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // `Weld` rewrites `sorted`, so it must run before the indices are uploaded. Without it they
    // keep to the mesh's own vertex order, which is the order that `Deform` packs.
    if (use == Use::Rigid)
        gl::Fill<PackedVertex>(GL_ARRAY_BUFFER, vertices, Weld(mesh.vertices, sorted), GL_STATIC_DRAW);
    gl::Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, sorted, GL_STATIC_DRAW);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    gl::Attribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    gl::Attribute(3, 1, GL_UNSIGNED_INT, sizeof(PackedVertex), offsetof(PackedVertex, slot));
    gl::Attribute(4, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
}

std::vector<std::uint32_t> GpuMesh::SortIntoParts(const Mesh& mesh) {
    std::map<std::pair<Kind, int>, std::vector<std::uint32_t>> groups;
    for (auto corners = mesh.indices.begin(); corners != mesh.indices.end(); corners += 3) {
        const Vertex& vertex = mesh.vertices[*corners];
        const Kind kind = KindOf(vertex.surface);
        // The first corner decides for the whole triangle. Pictures are split by slot, while any
        // other kind makes a single part.
        auto& group = groups[{kind, kind == Kind::Picture ? vertex.slot : 0}];
        group.insert(group.end(), corners, corners + 3);
        slotCount = std::max(slotCount, vertex.slot + 1);
    }
    std::vector<std::uint32_t> sorted;
    // The map runs by kind and then by slot, so the parts lie end to end in that order.
    for (const auto& [key, group] : groups) {
        parts.push_back(
            {key.first, key.second, static_cast<int>(sorted.size() / 3), static_cast<int>(group.size() / 3)});
        sorted.insert(sorted.end(), group.begin(), group.end());
    }
    return sorted;
}

void GpuMesh::Deform(std::span<const Vertex> moved) {
    std::vector<PackedVertex> packed(moved.size());
    std::ranges::transform(moved, packed.begin(), Pack);
    gl::Fill<PackedVertex>(GL_ARRAY_BUFFER, vertices, packed, GL_STREAM_DRAW);
}

// Relies on the parts being in order of kind: with 10 matte, 4 glossy and 6 ground triangles,
// `Before(Kind::Ground)` is the first 14.
GpuMesh::Part GpuMesh::Before(Kind end) const {
    Part all;
    for (const Part& part : parts)
        if (part.kind < end) all.triangles += part.triangles;
    return all;
}

void GpuMesh::Draw(const Part& part) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, part.triangles * 3, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.firstTriangle * 3 * sizeof(std::uint32_t)));
}

}  // namespace forecourt
