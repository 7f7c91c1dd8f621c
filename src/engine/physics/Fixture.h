#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Node.h"

struct btDbvtNode;

namespace forecourt {

class Body;
class PhysicsWorld;

/// A live collider as the physics world knows it. Its fields are up to date after `PhysicsWorld::Sync`.
class Fixture {
public:
    Fixture(PhysicsWorld& world, Collider& collider);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    void MarkStale();
    void MarkReshaped();
    /// Catches up with the collider and its node.
    void Sync();
    /// Parts from its body, until the next `Sync` finds it one.
    void Detach();

    Node& GetNode() const { return collider.GetNode(); }
    /// The node of its `RigidBody`, unless it has none or that is its own.
    Node* BodyNode() const;
    /// What stands for it in the solver: its `RigidBody`'s body, or for scenery a kinematic one made on first need.
    Body& SolverBody();
    bool Overlaps(const Fixture& other) const;

    Collider& collider;
    const bool isTrigger;
    /// Counts up in the order they were enabled. Whatever has an order goes by this.
    const int serial;
    std::uint64_t revision = 0;

    std::optional<Geometry> geometry;
    Pose pose;
    Bounds bounds;
    /// The body of its `RigidBody`.
    Body* body = nullptr;
    /// Relative to the node of its solver body.
    Pose poseInBody;

    btDbvtNode* leaf = nullptr;
    /// The triggers it is inside, and for a trigger also what is inside it.
    std::vector<Fixture*> touching;
    bool awaitsTriggerCheck = false;

private:
    Pose PoseIn(const Node& ancestor) const;
    void Reshape(Vec3 newScale);

    PhysicsWorld& world;
    std::unique_ptr<Body> sceneryBody;
    Vec3 scale;
    bool isStale = false, isReshaped = true;
};

/// Whether anyone might hear `hook` about this fixture.
inline bool IsHeard(const Fixture& fixture, Hook hook) {
    const Node* bodyNode = fixture.BodyNode();
    return fixture.GetNode().Uses(hook) || (bodyNode && bodyNode->Uses(hook));
}

/// One of two colliders that have met, in a form that survives whatever a hook does to the scene.
struct Party {
    explicit Party(const Fixture& fixture) : collider(fixture.collider), bodyNode(fixture.BodyNode()) {}

    bool IsLive() const { return collider && collider->IsLive(); }
    /// Tells the collider's node and its body's.
    void Send(Hook hook, const auto& call) const {
        for (const Node* node : {&collider->GetNode(), bodyNode.Get()})
            if (node && node->Uses(hook)) node->Send(hook, call);
    }

    Ref<Collider> collider;
    Ref<Node> bodyNode;
};

/// The serials of two fixtures, the lower first.
using PairKey = std::pair<int, int>;
inline PairKey KeyOf(const Fixture& a, const Fixture& b) { return std::minmax(a.serial, b.serial); }

}  // namespace forecourt
