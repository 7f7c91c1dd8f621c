#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Node;
class RigidBody;

/// Keeps the centre of mass of the body above it on a node that the body's set-up can move, such as a lowered
/// suspension or a loaded deck.
class CenterOfMassRuntimeChanger final : public Behaviour {
public:
    Ref<RigidBody> rigidBody;
    Ref<Node> Point;
    /// Where the centre of mass is to be.
    Ref<Node> Target;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace forecourt
