/*
 * Gives physics tests a world that can be filled with boxes, along with helpers to read and
 * compare positions. Yard inherits from both the test base and Rig, and since both have a Run, the
 * using declaration picks the one that advances the world.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Rig.h"

namespace forecourt {

/// A run with shorthands for filling it with colliders.
class Yard : public testing::Test, public Rig {
protected:
    using Rig::Run;

    // Takes the full size, not half of it, and adds no rigid body; Crate builds on it to get one.
    Collider& Block(std::string name, Vec3 centre, Vec3 size) {
        return Root().AddChild(std::move(name), centre).Add<Collider>(BoxShape{size});
    }
    /// Its top is at height 0.
    Collider& Ground() { return Block("ground", {0, -.5f, 0}, {50, 1, 50}); }
    RigidBody& Crate(Vec3 centre, Vec3 size = Vec3(1), float mass = 10) {
        return Block("crate", centre, size).GetNode().Add<RigidBody>(mass);
    }
};

inline Vec3 PositionOf(const Behaviour& behaviour) { return behaviour.GetNode().Position(); }

// Compares the straight distance rather than each axis. A NaN position fails, as its comparison is
// false.
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = .02f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace forecourt
