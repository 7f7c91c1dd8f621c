/*
 * Keeps a small Bullet world that holds the bodies summoned to it and drops them once they have
 * been idle for a while. Advance runs one Bullet step, in which the dispatcher filters pairs of
 * bodies, a callback filters pairs of fixtures by layer, and another writes friction and serials
 * into new contacts. Before the contacts are solved, the added actions run and the footing of
 * walkers is levelled. The callbacks are plain functions, so they reach the world through PerRun
 * and the fixtures through the shapes' user pointers.
 */
#include "engine/physics/Solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr int stepsKeptIdle = 10;

// The user pointer must have been set to a Fixture, as the cast cannot check it.
const Fixture& FixtureOf(const btCollisionShape& shape) { return *static_cast<const Fixture*>(shape.getUserPointer()); }

const Fixture& FixtureOf(const btCollisionObjectWrapper& part) {
    // A triangle belongs to the mesh above it.
    const btCollisionShape& shape = *part.getCollisionShape();
    return shape.getUserPointer() ? FixtureOf(shape) : FixtureOf(*part.m_parent);
}

// Bullet asks this for child shapes of two compounds, so layers count for each fixture and one
// body may have colliders on several.
bool MayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    return PerRun<PhysicsWorld>().LayersCollide(FixtureOf(*a), FixtureOf(*b));
}

bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int, int,
                     const btCollisionObjectWrapper* partB, int, int) {
    const Fixture &a = FixtureOf(*partA), &b = FixtureOf(*partB);
    // The geometric mean: .4 and .9 give .6, and a collider without friction makes the contact
    // slippery whatever it meets.
    point.m_combinedFriction = std::sqrt(a.collider.Friction() * b.collider.Friction());
    point.m_index0 = a.serial;
    point.m_index1 = b.serial;
    return true;
}

// Without this a kinematic part would push against the very body that carries it. The caller asks
// both ways round, since either object may be the carrier.
bool IsCargo(const btCollisionObject& object, const btCollisionObject& carrier) {
    return object.isKinematicObject() && Body::Of(object).GetNode().IsWithin(Body::Of(carrier).GetNode());
}

/// Makes the ground push a walker straight up where a slanted push would trip it, or slide it off where it stands.
void LevelFooting(btPersistentManifold& manifold, const Body& walker, bool isFirst) {
    // An upward part of .5 admits ground that is up to 60 degrees steep. A walker with its lowest
    // point at height 2 has contacts at 2.003 levelled at any speed, but one at 2.1 only while it
    // stands.
    constexpr float soleHeight = .005f, leastFootingUp = .5f, standingSpeed = .01f;
    const float sole = walker.SolidBounds().min.y + soleHeight;
    const bool isStanding = glm::length(Flat(FromBullet(walker.native.getLinearVelocity()))) < standingSpeed;
    // Bullet's normal points from the second body to the first, so for a walker that is second,
    // the ground's push up appears as a normal pointing down.
    const float up = isFirst ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const float ground = (isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA).y();
        if (point.m_normalWorldOnB.y() * up > leastFootingUp && (isStanding || ground < sole))
            point.m_normalWorldOnB = {0, up, 0};
    }
}

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Pairs that would not respond are not searched for contacts either. That also leaves out
        // two kinematic bodies, which Bullet never lets respond to each other.
        return btCollisionDispatcher::needsCollision(a, b) && needsResponse(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && !IsCargo(*a, *b) && !IsCargo(*b, *a);
    }
};

class Dynamics final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// They act before the contacts are solved, when gravity is in the velocities already, so that a body that they
    /// hold up is still at the end of a step and can fall asleep.
    std::vector<btActionInterface*> earlyActions;

private:
    /// Kinematic bodies work out their own velocities.
    void saveKinematicState(btScalar) override {}

    // Bullet calls this when the contacts of the step are found but not yet solved, the one moment
    // at which changed normals take effect. The actions go first, so the standing test in
    // LevelFooting sees the velocities that they leave.
    void solveConstraints(btContactSolverInfo& info) override {
        for (btActionInterface* action : earlyActions) action->updateAction(this, info.m_timeStep);
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
            if (const Body& first = Body::Of(*manifold.getBody0()); first.IsWalker())
                LevelFooting(manifold, first, true);
            if (const Body& second = Body::Of(*manifold.getBody1()); second.IsWalker())
                LevelFooting(manifold, second, false);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // These pools are reserved in advance, and are no limit: Bullet takes further manifolds and
    // algorithms from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The order matters: the dispatcher and the dynamics take pointers to members above them, and
// destruction runs from the bottom up.
struct Solver::Native {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    Dynamics dynamics{&dispatcher, &broadphase, &impulses, &configuration};
};

Solver::Solver() : native(std::make_unique<Native>()) {
    gCompoundCompoundChildShapePairCallback = MayTouch;
    gContactAddedCallback = DescribeContact;
    // Contacts are kept within a fixed distance, not one that grows with the size of the shapes.
    native->dispatcher.setDispatcherFlags(0);
    // Whatever has sunk in is moved out briskly, and gains no speed from it.
    btContactSolverInfo& info = native->dynamics.getSolverInfo();
    info.m_splitImpulsePenetrationThreshold = 0;
    // About half of the depth is mended in each substep: 4 mm, then 2, then 1.
    info.m_erp2 = .5f;
}

Solver::~Solver() = default;

void Solver::Summon(Body& body) {
    // A body that is already in has its count renewed and nothing else, so it cannot be added
    // twice.
    if (std::exchange(body.stepsToStay, stepsKeptIdle) > 0) return;
    constexpr int kinematic = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    // The flags are set before the body is added, as Bullet reads them then. Without the material
    // callback flag DescribeContact would not be called for its contacts.
    body.native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                                  (body.IsKinematic() ? kinematic : 0));
    body.native.forceActivationState(ISLAND_SLEEPING);
    // Equal poses leave no old movement to be shown as part of the coming step.
    body.previous = body.current;
    body.PlaceNative(body.current);
    native->dynamics.addRigidBody(&body.native);
    bodies.push_back(&body);
}

void Solver::Dismiss(Body& body) {
    // A count of 0 means that the body is not in, which makes a second call harmless.
    if (std::exchange(body.stepsToStay, 0) == 0) return;
    native->dynamics.removeRigidBody(&body.native);
    std::erase(bodies, &body);
}

void Solver::DismissIdle() {
    // Backwards, because Dismiss takes the body out of the list. A sleeper that is not summoned
    // again goes from 10 down to 1 in nine calls, and leaves in the tenth.
    for (std::size_t i = bodies.size(); i-- > 0;) {
        Body& body = *bodies[i];
        if (body.IsAwake())
            body.stepsToStay = stepsKeptIdle;
        else if (body.stepsToStay > 1)
            --body.stepsToStay;
        else
            Dismiss(body);
    }
}

// Only the pointer is kept, so an action must be removed before it is destroyed.
void Solver::AddAction(btActionInterface& action) { native->dynamics.earlyActions.push_back(&action); }

void Solver::RemoveAction(btActionInterface& action) { std::erase(native->dynamics.earlyActions, &action); }

// With no substeps allowed, Bullet makes a single step of exactly this length and saves up no time
// of its own.
void Solver::Advance(float seconds) { native->dynamics.stepSimulation(seconds, /*maxSubSteps=*/0); }

// This is a view of the dispatcher's own array, to be read before the next Advance or Dismiss
// changes it.
std::span<btPersistentManifold* const> Solver::Manifolds() const {
    return {native->dispatcher.getInternalManifoldPointer(),
            static_cast<std::size_t>(native->dispatcher.getNumManifolds())};
}

}  // namespace forecourt
