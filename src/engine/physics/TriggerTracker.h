#pragma once

#include <map>
#include <vector>

#include "engine/physics/Fixture.h"

namespace forecourt {

class PhysicsWorld;

/// Knows what is inside each trigger, and runs the trigger hooks. It looks only at what has moved.
class TriggerTracker {
public:
    explicit TriggerTracker(PhysicsWorld& world) : world(world) {}

    void NoteMoved(Fixture& fixture);
    /// The fixture is going. If that is because its collider is destroyed, `ReportDestroyed` tells of its exits.
    void Forget(Fixture& fixture);

    /// After each step: exits, then entries, then stays.
    void Report();
    void ReportDestroyed();

private:
    struct Meeting {
        Party first, second;
    };
    using Meetings = std::map<PairKey, Meeting>;

    bool AreMeeting(const Fixture& a, const Fixture& b) const;
    void Check(Fixture& fixture, Meetings& entries, Meetings& exits);
    void Link(Fixture& a, Fixture& b);
    void Unlink(Fixture& a, Fixture& b);

    PhysicsWorld& world;
    std::vector<Fixture*> moved;
    /// Those that someone wants to hear of every step.
    Meetings stays;
    std::vector<Meeting> endedByDestruction;
};

}  // namespace forecourt
