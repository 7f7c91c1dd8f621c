#include "engine/render/Scenery.h"

#include "engine/render/MeshBuilder.h"

namespace forecourt {

void Scenery::Add(const Prop& prop, const Mat4& place) {
    if (!prop.near || prop.near->indices.empty()) return;
    const Bounds bounds = prop.near->bounds.Transformed(place);
    const glm::ivec3 cell(glm::floor(bounds.Centre() / chunkSize));
    // A wide prop would keep its small neighbours from ever being culled.
    const int sizeClass = static_cast<int>(glm::length(bounds.Size()) / (2 * chunkSize));
    waiting[{cell.x, cell.z, sizeClass, prop.far ? prop.farFrom : -1, prop.viewDistance, prop.castsShadow}].push_back(
        {prop, place});
}

void Scenery::AddLightPool(const Mat4& place, Vec2 halfSize, float blur, Color light) {
    patches.push_back({place, halfSize, blur, light});
}

void Scenery::AddShade(const Mat4& place, Vec2 halfSize, float blur, float darkness) {
    patches.push_back({.place = place, .halfSize = halfSize, .blur = blur, .darkness = darkness});
}

const std::vector<Scenery::Chunk>& Scenery::Chunks() {
    for (; !waiting.empty(); waiting.erase(waiting.begin())) chunks.push_back(Merge(waiting.begin()->second));
    return chunks;
}

Scenery::Chunk Scenery::Merge(const std::vector<Placed>& props) {
    const auto merge = [&](SharedMesh Prop::* level) {
        MeshBuilder pen;
        for (const auto& [prop, place] : props) pen.Append(*(prop.*level), place);
        return pen.Build();
    };
    Prop merged = props.front().prop;
    merged.near = merge(&Prop::near);
    if (merged.far) merged.far = merge(&Prop::far);
    return {merged, merged.near->bounds};
}

}  // namespace forecourt
