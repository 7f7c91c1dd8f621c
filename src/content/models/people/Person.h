#pragma once

#include <string_view>

#include "content/models/people/Look.h"
#include "engine/animation/Animator.h"

namespace forecourt {

class MeshRenderer;

/// A figure in the scene. Its head and hands move only in drawn frames: hang things on them, decide nothing by them.
struct Person {
    Ref<Node> node;
    Ref<Animator> animator;
    Ref<MeshRenderer> renderer;
    Ref<Node> head;
    /// The palms. Their forward runs along the fingers, and their up leaves the back of the hand.
    Ref<Node> leftHand, rightHand;

    /// Becomes somebody else, without a break in what it is doing.
    void Wear(const Look& look) const;
};

/// Adds a figure that stands on its parent's origin, faces forward and turns its head to a viewer who comes near.
/// `PersonController` lists the states it can begin in and the parameters it answers to.
Person AddPerson(Node& parent, const Look& look, std::string_view startState = "idle");
inline Person AddPerson(Node& parent, Townsfolk who, std::string_view startState = "idle") {
    return AddPerson(parent, LookOf(who), startState);
}

/// Another set of clothes for the figure, drawn by `holder` while it is shown. Several may take turns on one figure;
/// its own clothes are then best switched off.
MeshRenderer& AddOutfit(const Person& person, Node& holder, const Look& look);

/// Puts a chequered flag into the right hand.
Node& AddStartFlag(const Person& starter);

}  // namespace forecourt
