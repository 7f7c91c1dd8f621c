#pragma once

#include <map>
#include <set>

#include "engine/physics/Fixture.h"

class btPersistentManifold;

namespace forecourt {

/// Notices contacts that begin, and runs the collision hook for them.
class ContactTracker {
public:
    /// After each substep.
    void Note(const btPersistentManifold& manifold);
    /// After a step in which the solver ran.
    void Report();

private:
    /// As the first party sees it.
    struct Impact {
        Party first, second;
        Vec3 point, normal, relativeVelocity, impulse;
    };

    std::set<PairKey> touchedBefore, touchedNow;
    std::map<PairKey, Impact> impacts;
};

}  // namespace forecourt
