/*
 * Queues still props by cell, size and drawing distances, and merges each queued group into one
 * chunk when the chunks are next asked for. Props added after that form a further chunk, even in a
 * cell that already has one. While ink swaps are in force, `asBuilt` keeps the unswapped meshes at
 * the same index as their chunks, so that a new swap starts from unchanged colours. Patches of
 * light and shade skip the merging.
 */
#include "engine/render/Scenery.h"

#include <algorithm>
#include <span>

#include "engine/render/MeshBuilder.h"

namespace forecourt {

void Scenery::Add(const Prop& prop, const Mat4& place) {
    if (!prop.near || prop.near->indices.empty()) return;
    const Bounds bounds = prop.near->bounds.Transformed(place);
    // Flooring puts a centre at x = -3 in cell -1; a plain cast would put it in cell 0, with its
    // neighbours across the axis.
    const glm::ivec3 cell(glm::floor(bounds.Centre() / chunkSize));
    // A wide prop would keep its small neighbours from ever being culled.
    const int sizeClass = static_cast<int>(glm::length(bounds.Size()) / (2 * chunkSize));
    int inside = -1;
    if (!prop.seenFrom.empty()) {
        // A list that is not found yields the count, which is the index it gets when appended.
        inside = static_cast<int>(std::ranges::find(insides, prop.seenFrom) - insides.begin());
        if (inside == std::ssize(insides)) insides.push_back(prop.seenFrom);
    }
    // Without a far mesh `farFrom` has no effect, so -1 keeps it from splitting a group.
    waiting[{cell.x, cell.z, sizeClass, prop.far ? prop.farFrom : -1, prop.viewDistance, prop.castsShadow, inside}]
        .push_back({prop, place});
}

void Scenery::AddLightPool(const Mat4& place, Vec2 halfSize, float blur, Color light) {
    patches.push_back({place, halfSize, blur, light});
}

void Scenery::AddShade(const Mat4& place, Vec2 halfSize, float blur, float darkness) {
    patches.push_back({.place = place, .halfSize = halfSize, .blur = blur, .darkness = darkness});
}

const std::vector<Scenery::Chunk>& Scenery::Chunks() {
    for (; !waiting.empty(); waiting.erase(waiting.begin())) {
        chunks.push_back(Merge(waiting.begin()->second));
        if (inkSwaps.empty()) continue;
        asBuilt.resize(chunks.size() - 1);
        asBuilt.push_back(chunks.back().merged);
        chunks.back().merged = Swapped(chunks.back().merged);
    }
    return chunks;
}

void Scenery::Recolour(std::vector<InkSwap> swaps) {
    // Each swap starts again from the colours as they were built.
    asBuilt.resize(chunks.size());
    // An entry with a near mesh is a saved original; an empty one means that the chunk still has
    // its built colours.
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (asBuilt[i].near) chunks[i].merged = asBuilt[i];
    inkSwaps = std::move(swaps);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (inkSwaps.empty()) break;
        if (!asBuilt[i].near) asBuilt[i] = chunks[i].merged;
        chunks[i].merged = Swapped(asBuilt[i]);
    }
    if (inkSwaps.empty()) asBuilt.clear();
}

namespace {

/// The same mesh, or a copy with the corners of a swapped ink in their new one. A corner's shade is how far its colour
/// falls short of the ink's, with the ink's own hue.
SharedMesh SwapInks(const SharedMesh& mesh, std::span<const Scenery::InkSwap> swaps) {
    if (!mesh) return mesh;
    constexpr float tolerance = 4 / 255.f;
    std::shared_ptr<Mesh> copy;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vertex& vertex = mesh->vertices[i];
        const Vec3 colour = Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.f;
        for (const auto& [surface, from, to] : swaps) {
            const Vec3 ink(from.r, from.g, from.b);
            // A black ink has no hue to compare with, and would divide by zero below.
            if (vertex.surface != surface || glm::dot(ink, ink) <= 0) continue;
            // Projects the colour onto the ink: (.4, .2, .1) against (.8, .4, .2) gives .42 / .84
            // = .5, with nothing left over in `away`.
            const float shade = glm::dot(colour, ink) / glm::dot(ink, ink);
            const Vec3 away = glm::abs(colour - ink * shade);
            if (shade <= 0 || std::max({away.x, away.y, away.z}) > tolerance) continue;
            // Copied at the first match, so that a mesh without the ink stays shared.
            if (!copy) copy = std::make_shared<Mesh>(*mesh);
            const Vec3 swapped = glm::clamp(Vec3(to.r, to.g, to.b) * shade, 0.f, 1.f) * 255.f + .5f;
            copy->vertices[i].color = {static_cast<std::uint8_t>(swapped.x), static_cast<std::uint8_t>(swapped.y),
                                       static_cast<std::uint8_t>(swapped.z), vertex.color[3]};
            // The first fitting swap wins, so one list can exchange two inks.
            break;
        }
    }
    return copy ? SharedMesh(std::move(copy)) : mesh;
}

}  // namespace

Prop Scenery::Swapped(const Prop& built) const {
    Prop prop = built;
    prop.near = SwapInks(built.near, inkSwaps);
    prop.far = SwapInks(built.far, inkSwaps);
    return prop;
}

Scenery::Chunk Scenery::Merge(const std::vector<Placed>& props) {
    const auto merge = [&](SharedMesh Prop::* level) {
        MeshBuilder pen;
        for (const auto& [prop, place] : props) pen.Append(*(prop.*level), place);
        return pen.Build();
    };
    // The key makes the group agree on distances, shadow and boxes, so the first prop's stand for
    // all.
    Prop merged = props.front().prop;
    merged.near = merge(&Prop::near);
    if (merged.far) merged.far = merge(&Prop::far);
    return {merged, merged.near->bounds};
}

}  // namespace forecourt
