#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace forecourt {

class RigidBody;

/// A thing in one piece, which a hard enough knock replaces by its fragments.
class Breakable final : public Behaviour {
public:
    Node::Builder replacement;
    /// The speed that breaks it, in metres a second.
    float breakForce = 2;
    float collisionMultiplier = 100;

    void OnCollision(const Collision& collision) override;

private:
    bool broken = false;
};

/// A thing of several bodies, which are held in place until it is told to fall apart.
class BrakableObject final : public Behaviour {
public:
    std::vector<Ref<RigidBody>> rigidbodies;
    /// The least and the most.
    Vec2 upForce{125, 250}, sideForce{-125, 125};

    /// Lets them go.
    void Broke();
    /// Sends them flying.
    void Broke2();
};

}  // namespace forecourt
