#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class CarAreaBase;
class Node;

/// Keeps the workshops looking busy: at every game hour an empty bay may get a decorative car for a while, and the
/// forecourt's spawn points are dealt decorative cars afresh.
class AreaManager final : public Behaviour {
public:
    /// Every bay of the scene, unless the scene lists them.
    std::vector<Ref<CarAreaBase>> areas;
    /// The chance that an empty bay gets a decorative car at an hour, and that a spawn point gets one.
    float areaSpawnRange = .75f, spawnPointSpawnRange = .5f;
    /// The least and most seconds a decorative car stays in a bay.
    Vec2 fakeCarTime{10, 25};
    std::vector<Ref<Node>> spawnPoints;

    void UpdateAreas();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void UpdateClock(int hour);
    /// A real car stands there.
    static bool IsTaken(const Node& point);

    /// Decoration is dressing: its luck is its own, and leaves that of the rules as it was.
    RandomStream luck{decorationSeed};
    static constexpr std::uint64_t decorationSeed = 1'729;
};

}  // namespace forecourt
