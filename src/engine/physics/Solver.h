#pragma once

#include <memory>
#include <span>
#include <vector>

class btActionInterface;
class btPersistentManifold;

namespace forecourt {

class Body;

/// Finds and resolves contacts. It holds only the bodies that are awake and what lies within their reach, so a step
/// costs the same in a town as in an empty yard.
class Solver {
public:
    Solver();
    ~Solver();

    /// Brings the body in, asleep, or keeps it for a while longer.
    void Summon(Body& body);
    void Dismiss(Body& body);
    /// Once a step: lets go of those that have not been summoned lately.
    void DismissIdle();
    const std::vector<Body*>& Bodies() const { return bodies; }

    /// Something that acts on bodies in every substep, such as a set of wheels.
    void AddAction(btActionInterface& action);
    void RemoveAction(btActionInterface& action);

    void Advance(float seconds);
    /// The contacts as `Advance` left them. The two indices of each point are the serials of its fixtures.
    std::span<btPersistentManifold* const> Manifolds() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
    std::vector<Body*> bodies;
};

}  // namespace forecourt
