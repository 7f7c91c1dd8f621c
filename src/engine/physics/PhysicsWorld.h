#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixtureTree.h"
#include "engine/physics/Solver.h"
#include "engine/physics/TriggerTracker.h"

namespace forecourt {

/// The run's colliders and bodies. Like every header it includes, it is private to this folder.
class PhysicsWorld {
public:
    /// Catches up with every node that has moved.
    void Sync();
    void Step();
    /// Puts the nodes of the moving bodies `share` of the way through the last step.
    void Show(float share);

    /// Wakes the bodies that touch `bounds`, or stand on it on their wheels, but for any that `cause` rides on.
    void WakeAround(const Bounds& bounds, const Node* cause = nullptr);
    /// The nearest live body at or above a node.
    Body* BodyAbove(const Node& node) const;
    FixtureTree& TreeOf(const Fixture& fixture) { return fixture.isTrigger ? triggers : solids; }

    void SetLayersCollide(int layer, int otherLayer, bool collide);
    bool LayersCollide(const Fixture& a, const Fixture& b) const {
        return !(ignoredLayers[a.GetNode().Layer()] & MaskOf(b.GetNode().Layer()));
    }

    int NextSerial() { return ++lastSerial; }
    std::uint64_t NextRevision() { return ++lastRevision; }

    FixtureTree solids, triggers;
    std::unordered_map<const Node*, Body*> bodies;
    std::vector<Fixture*> staleFixtures;
    std::vector<Body*> staleBodies;
    Solver solver;
    /// The longest reach of a wheel below where its spring is fixed: a body can stand that far above its ground.
    float wheelHang = 0;
    TriggerTracker triggerTracker{*this};

private:
    /// Readies the solver's bodies, and says how many substeps they need: none if all are asleep.
    int BeginStep();

    ContactTracker contactTracker;
    std::array<LayerMask, 32> ignoredLayers{};
    int lastSerial = 0;
    std::uint64_t lastRevision = 0;
};

}  // namespace forecourt
