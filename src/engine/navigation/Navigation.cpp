/*
 * Answers questions about paths and points by asking the live surfaces in turn and keeping the
 * best answer, which also bakes a surface that has no mesh yet.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/LiveSurfaces.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "engine/system/PerRun.h"

namespace forecourt {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    NavPath best;
    for (NavSurface* surface : PerRun<LiveSurfaces>().all) {
        // Only a strictly better status wins, so the earlier surface in the list keeps a tie.
        if (NavPath path = surface->Mesh().FindPath(from, to); path.status < best.status) best = std::move(path);
        if (best.IsComplete()) break;
    }
    return best;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
    std::optional<Vec3> nearest;
    for (NavSurface* surface : PerRun<LiveSurfaces>().all) {
        const auto found = surface->Mesh().Nearest(point, Vec3(radius));
        // The search takes a reach per axis, so a hit in a corner can lie beyond `radius`.
        if (!found || glm::distance(*found, point) > radius) continue;
        nearest = found;
        radius = glm::distance(*found, point);
    }
    return nearest;
}

}  // namespace forecourt
