#pragma once

#include <limits>
#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

// Bending a figure that its clips have posed, so that it holds or watches something.

namespace forecourt {

class Node;

/// Three joints of a controller, by their places in its list, each the parent of the next.
struct Arm {
    std::size_t shoulder, elbow, wrist;
    /// The way the elbow points when it bends, along the axes of the shoulder's parent.
    Vec3 elbowOut;
    /// The palm as seen from the wrist: its forward runs along the fingers, its up leaves the back of the hand.
    Pose palm;
};

/// The joints of a controller that turn to look. They face forward when at rest.
struct Gaze {
    std::size_t body, head, eyes;
};

/// Where a palm should lie. Without a target the hand follows its clip.
struct HandTarget {
    Ref<Node> target;
    float positionWeight = 1, rotationWeight = 1;
};

/// What a figure watches, and how much of the turn each part of it makes.
struct LookTarget {
    Ref<Node> target;
    float weight = 1, body = 0.15f, head = 0.75f, eyes = 1;
    /// 0 lets it look right behind itself, 0.5 as far as its side, 1 only ahead.
    float clamp = 0.6f;
    /// Interest fades towards this distance.
    float range = std::numeric_limits<float>::infinity();
};

/// An arm that is too short points straight at the target.
void Reach(std::span<const Ref<Node>> joints, const Arm& arm, const HandTarget& hand);
void Watch(std::span<const Ref<Node>> joints, const Gaze& gaze, const LookTarget& look);

}  // namespace forecourt
