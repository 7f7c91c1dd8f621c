#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Label;
class NavAgent;
class Office;

/// Warns when a car in the garage cannot be reached on foot from the office, so that buyers and the employee could
/// never get to it. It looks again whenever the walkable surfaces change and whenever the player gets into or out of
/// a car.
class OfficeNavmeshControl final : public Behaviour, public Single<OfficeNavmeshControl> {
public:
    static constexpr float carRadius = 3;

    /// The warning; without one nothing is listed.
    Ref<Label> notify;
    /// What holds the warning, shown only while it has something to say.
    Ref<Node> notifyPanel;
    Ref<Office> office;
    /// Stands in the office; every path is planned from it.
    Ref<NavAgent> navMeshAgent;

    void CheckReachableCars();
    bool IsObjectReachable(Vec3 target) const { return IsObjectReachable(navMeshAgent, target); }
    static bool IsObjectReachable(const NavAgent* from, Vec3 target);
    bool IsCarReachable(Vec3 target) const { return IsObjectReachable(RandomNavmeshLocation(target, carRadius)); }
    /// The nearest walkable point within `radius`, or the zero vector.
    static Vec3 RandomNavmeshLocation(Vec3 point, float radius);

    /// Each name on a line of its own, then `outOfReach`; nothing when no name is given.
    static std::string WarningText(const std::vector<std::string>& names, std::string_view outOfReach);

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFirstFrame() override;
};

}  // namespace forecourt
