#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Bounds.h"

namespace forecourt {

class Fixture;
class Node;
class PhysicsWorld;
class RigidBody;

/// What the solver moves, or moves things against, kept in step with a node.
class Body {
public:
    /// After changing these, call `MarkReshaped`.
    struct Settings {
        float mass = 1, linearDrag = 0, angularDrag = .05f;
        /// Below these it falls asleep, in metres and radians a second.
        float restingSpeed = .1f, restingSpin = .15f;
        std::optional<Vec3> centreOfMass;
        bool hasGravity = true, isRotationFrozen = false;
    };

    Body(PhysicsWorld& world, RigidBody* owner);
    Body(const Body&) = delete;
    static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

    void Join(Node& newNode);
    void Leave();
    Node& GetNode() const { return *node; }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    Fixture* FindFixture(int serial) const;
    void MarkStale();
    void MarkReshaped();
    /// Catches up with its node, its fixtures and its settings.
    void Sync();

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);
    bool IsAwake() const { return node && !isKinematic && native.isActive(); }
    void WakeUp();
    void Sleep();
    bool IsWalker() const { return isWalker; }

    const Pose& CurrentPose() const { return current; }
    Vec3 CentreOfMass() const { return centreOfMass; }
    /// From the centre of mass to a point of the world.
    Vec3 ArmTo(Vec3 point) const;
    /// Round its solids, where the solver has them.
    Bounds SolidBounds() const;

    // A fixed step, in this order

    void BeginStep();
    /// Wherever it could get to in this step.
    Bounds Reach() const;
    /// How many substeps it takes to keep it from passing through things.
    int SubstepsNeeded() const;
    void BeginSubstep(float shareDone);
    void EndStep();
    Vec3 VelocityBeforeStep(Vec3 point) const { return linearBefore + glm::cross(angularBefore, ArmTo(point)); }

    /// Puts the node `share` of the way through the last step.
    void Show(float share);
    /// Puts the node back there after a body above it has moved its own.
    void ShowAgain();

    /// Null for scenery.
    RigidBody* const owner;
    Settings settings;
    bool isInterpolated = true;
    /// To act in the next step.
    Vec3 force, torque;
    btRigidBody native{0, nullptr, nullptr};

private:
    friend class Solver;

    /// Tells the owner when it has fallen asleep or woken since it was last told.
    void TellSleep();
    void FollowNode();
    void Reshape();
    void PlaceNative(const Pose& pose);
    void BeginKinematicStep();
    void WriteNode();
    void Halt();

    PhysicsWorld& world;
    Node* node = nullptr;
    std::vector<Fixture*> fixtures;
    /// Its solids, placed round the centre of mass.
    btCompoundShape compound;
    Vec3 centreOfMass;
    /// How far it may move along each of its axes in one substep.
    Vec3 stride{1};
    /// The node's pose at the start and at the end of the step.
    Pose previous, current;
    /// What was last written to the node, and what the node was last seen to hold.
    Pose written, seen;
    Vec3 linearBefore, angularBefore;
    bool isKinematic = false, isWalker = false, wasAwake = false;
    bool isStale = false, isReshaped = true, isWriting = false, toldAsleep = false;
    /// For how many more steps the solver keeps it. 0 when it is not there.
    int stepsToStay = 0;
};

}  // namespace forecourt
