#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class BuildingPlacer;
class OfficeUpgradeManager;

/// Works the placer of office edit mode by hand, through the edit mode's actions. The mouse aims: a click on the world
/// sets down, picks up or takes away, and a right click (one that did not turn the view) lets go of what is in hand. A
/// finger aims where it taps; a pad aims at the middle of the view and confirms with its trigger. R or the pad turns
/// the part; the on-screen controls do the same.
class OfficeEditControls final : public Behaviour {
public:
    Ref<BuildingPlacer> placer;
    Ref<OfficeUpgradeManager> upgradeManager;

    void Confirm();
    void Turn();
    /// Puts a part being moved back, drops one from the shop, and leaves nothing in hand.
    void Cancel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void FollowMouse();
    void FollowFingers();
    /// Feeds the look axes from a finger dragged over the world.
    void TurnByFinger(Vec2 travel);

    /// Where the right button went down, and whether the view was turned since.
    Vec2 rightPressedAt;
    float rightTravel = 0;
    float fingerTravel = 0;
    bool fingerOnWorld = false;
};

}  // namespace forecourt
