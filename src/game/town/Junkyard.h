#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class JunkyardCarManager;
class RustMetalPart;
class RustObject;
class TimeManager;

/// The yard's stock, which lasts a day: scrap lying about, rust cars to smash and a few plain wrecks. It is laid out
/// anew every time the player sleeps, and on the second day for a player who has not smashed a car yet.
class Junkyard final : public Behaviour, public ITimeControl {
public:
    /// Each makes one thing under a parent, at the parent's place.
    using RustCarTemplate = std::function<RustObject&(Node& parent)>;
    using MetalTemplate = std::function<RustMetalPart&(Node& parent)>;

    static constexpr float firstStockSeconds = 5;
    static constexpr int firstStockDay = 2;

    /// Counts of each a day, at least x and fewer than y.
    Vec2 spawnBreakableRange{2, 4}, metalRange{3, 6}, spawnCarRange{1, 3};
    std::vector<RustCarTemplate> rustCarPrefab;
    std::vector<MetalTemplate> metalPrefabs;
    /// Spawn points, each free while it has no child.
    std::vector<Ref<Node>> carSP, metalSP;
    /// What the day brought, to be cleared at the next.
    std::vector<Ref<Node>> oldAllObject;
    Ref<JunkyardCarManager> junkyardCarManager;
    Ref<TimeManager> timeManager;
    /// The last rust car laid out, which the dealer points out.
    Ref<RustObject> rewardCar;

    Checks TimeChecks() const override { return {.CheckDay = true, .CheckSleep = true}; }
    void TimeControl(const DayInfo& info) override;

    void NewDay();
    void ShowRustyCar();
    void SpawnMetal();
    void SpawnBreakableCar();
    void SpawnRustCar();
    /// A random point without a child, or none.
    static Node* GetEmptyPoint(const std::vector<Ref<Node>>& points);

private:
    void OnFirstFrame() override;
};

/// How many of a day's range: a whole number at least `range.x` and below `range.y`.
int DailyCount(Vec2 range);

}  // namespace forecourt
