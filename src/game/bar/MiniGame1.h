#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class Element;

/// The back room's timing bar: a line sweeps to and fro across it, and a press while the line is over the zone is a
/// hit. Positions run along the bar from its centre, in its own interface units; the line's is that of its left edge.
class MiniGame1 final : public Behaviour {
public:
    static constexpr int maxLevel = 4;
    static constexpr float zoneHeight = 100;

    Ref<Element> area, myLine, targetLine;
    bool inverse = false;
    /// Interface units a second.
    float lineSpeed = 420;
    float mySize = 0, myPos = 0;
    bool inTarget = false;
    /// The line's turning points, left and right.
    Vec2 limit;
    /// The zone's left and right edges.
    Vec2 target;
    int combo = 0;
    /// True for a hit, false for a miss.
    Event<bool> MiniGameState;

    /// Whether a line at that place, of that width, is over the zone.
    static bool IsHit(Vec2 zone, float lineWidth, float linePos) {
        return zone.x - lineWidth / 2 < linePos && linePos < zone.y - lineWidth / 2;
    }
    /// The zone's width at that level, for a narrowing of `step` (15 to 19) a level.
    static float ZoneWidth(int level, int step) { return 100.f - static_cast<float>(level * step); }

    void SetCombo(int level);
    void SetTargetSize();
    void UpdateGame();
    void UpdateMyPos();
    bool InTarget();
    void NextState(int result);

private:
    void OnUpdate() override;
    static bool WasHitPressed();
};

}  // namespace forecourt
