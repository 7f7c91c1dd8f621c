/*
 * A timer that removes its own node, and a draw of a random surface point that first picks a
 * triangle by area and then a place inside it.
 */
#include "game/core/SmallComponents.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"

namespace forecourt {

void destroyAfter::OnUpdate() {
    timer += Time::Delta();
    if (timer >= destroyTime) GetNode().Destroy();
}

Vec3 GetRandomPointOnMesh(const Mesh& mesh) {
    const auto corner = [&](std::size_t triangle, int which) {
        return mesh.vertices[mesh.indices[3 * triangle + which]].position;
    };
    // Holds running sums: areas of 1 and 3 give 1 and 4. A draw of 0.5 looks for 2 and finds the
    // second triangle, which wins three times out of four.
    std::vector<float> areaUpTo;
    float total = 0;
    for (int at = 0; at < mesh.TriangleCount(); ++at)
        areaUpTo.push_back(total +=
                           glm::length(glm::cross(corner(at, 1) - corner(at, 0), corner(at, 2) - corner(at, 0))) / 2);
    if (areaUpTo.empty()) {
        Log::Error("triIndex should never be -1");
        return {};
    }
    const auto chosen =
        static_cast<std::size_t>(std::ranges::lower_bound(areaUpTo, total * Random().Value()) - areaUpTo.begin());
    Vec2 shares{Random().Value(), Random().Value()};
    // Two free shares cover a parallelogram, so a pair beyond the triangle is folded back into it:
    // 0.75 and 0.5 become 0.25 and 0.5. This keeps the spread even.
    if (shares.x + shares.y >= 1) shares = 1.f - shares;
    const Vec3 first = corner(chosen, 0);
    return first + (corner(chosen, 1) - first) * shares.x + (corner(chosen, 2) - first) * shares.y;
}

}  // namespace forecourt
