#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class NavAgent;

/// The office's building, as far as people walking in it are concerned: whether a spot can be reached from inside.
class OfficeUpgradeManager final : public Behaviour, public Single<OfficeUpgradeManager> {
public:
    /// Stands in the office; every path is planned from it.
    Ref<NavAgent> navMeshAgent;

    /// Whether a whole path leads from the office to that point.
    bool IsCarReachable(Vec3 target) const;

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
