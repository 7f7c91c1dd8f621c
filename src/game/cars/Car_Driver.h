#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Animator;
class Node;

/// The figure at the wheel: its hands go where the steering wheel sends their targets, and it looks ahead.
class Car_Driver final : public Behaviour {
public:
    /// The targets that the hands reach for; made under the driver when they are not set.
    Ref<Node> rightHand, leftHand;
    /// Where the right hand goes to sound the horn (on its way, and there), to change gear, and to hold the seat
    /// while reversing.
    Ref<Node> hornPosition, hornPosition1, gearPosition, rightBackPosition;
    Ref<Node> head;
    Ref<Animator> anim;
    float duration = .1f;
    Ref<Node> cam;
    /// The point that the head looks at.
    Ref<Node> lookAtPos;
    /// How much it looks, and how much of the turn the body, head and eyes make, and how far it may turn.
    std::array<float, 5> weightList{1, .1f, .8f, 1, .5f};

    /// Finds the cabin's places by name among the car's nodes; a missing one stays unset.
    void Init(const Node& car);

private:
    void OnUpdate() override;
};

}  // namespace forecourt
