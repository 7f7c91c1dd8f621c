/*
 * Runs the fixed step and keeps the collider trees and bodies in line with the scene's nodes.
 * Changes wait in two stale lists until Sync works them off, so a step syncs before it searches
 * the trees and again before it reports. In between it readies the bodies, advances the solver by
 * substeps, moves the nodes and lets idle bodies go.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Time.h"

namespace forecourt {

void PhysicsWorld::Sync() {
    if (staleFixtures.empty() && staleBodies.empty()) return;
    for (Fixture* fixture : staleFixtures) fixture->Sync();
    staleFixtures.clear();
    solids.Balance();
    triggers.Balance();
    for (Body* body : staleBodies) body->Sync();
    staleBodies.clear();
}

void PhysicsWorld::Step() {
    Sync();
    const int substeps = BeginStep();
    for (int done = 0; done < substeps; ++done) {
        // With 4 substeps the shares are 0, .25, .5 and .75. Without the cast, whole numbers would
        // divide to 0 each time.
        for (Body* body : solver.Bodies()) body->BeginSubstep(static_cast<float>(done) / substeps);
        solver.Advance(Time::fixedStep / substeps);
        for (const btPersistentManifold* manifold : solver.Manifolds()) contactTracker.Note(*manifold);
    }
    for (Body* body : solver.Bodies()) body->EndStep();
    Show(1);
    solver.DismissIdle();

    // Show has moved nodes, so the trees must catch up before triggers are compared. Triggers are
    // reported even after no substeps, as nodes can also be moved from outside.
    Sync();
    triggerTracker.Report();
    if (substeps > 0) contactTracker.Report();
}

int PhysicsWorld::BeginStep() {
    int substeps = 0;
    // The list grows on the way, by bodies that are not awake and so summon no others.
    for (std::size_t i = 0; i < solver.Bodies().size(); ++i) {
        Body& body = *solver.Bodies()[i];
        body.BeginStep();
        if (!body.IsAwake()) continue;
        // The neediest awake body decides for all: needs of 0, 3 and 2 give 3.
        substeps = std::max({substeps, 1, body.SubstepsNeeded()});
        solids.VisitWithin(body.Reach(), [&](Fixture& near) { solver.Summon(near.SolverBody()); });
    }
    return substeps;
}

void PhysicsWorld::Show(float share) {
    if (solver.Bodies().empty()) return;
    Sync();
    for (Body* body : solver.Bodies()) body->Show(share);
    // A body that this has dragged along, being below another, was not teleported.
    for (std::size_t i = 0; i < staleBodies.size(); ++i) staleBodies[i]->ShowAgain();
}

void PhysicsWorld::WakeAround(const Bounds& bounds, const Node* cause) {
    if (bodies.empty()) return;
    constexpr float contactGap = .05f;
    // With a wheelHang of .6, bounds that end at height 1 reach up to 1.65.
    const Bounds reach{bounds.min - contactGap, bounds.max + contactGap + axis::up * wheelHang};
    // Waking a body can move its fixtures in the tree, so they are woken once the tree has been walked.
    std::vector<Body*> near;
    solids.VisitWithin(reach, [&](const Fixture& fixture) {
        if (fixture.body && !(cause && cause->IsWithin(fixture.body->GetNode()))) near.push_back(fixture.body);
    });
    for (Body* body : near) body->WakeUp();
}

Body* PhysicsWorld::BodyAbove(const Node& node) const {
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto found = bodies.find(above); found != bodies.end()) return found->second;
    return nullptr;
}

void PhysicsWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
    // Both rows are set, so that LayersCollide can read just one and answer alike in either order.
    for (auto [own, other] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)})
        ignoredLayers[own] = collide ? ignoredLayers[own] & ~MaskOf(other) : ignoredLayers[own] | MaskOf(other);
}

}  // namespace forecourt
