/*
 * While the first finger drags, turns the node by that movement, scaled by speed and frame time;
 * the landing frame is skipped.
 */
#include "game/player/PlayerRotation.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

Vec2 PlayerRotation::TurnFor(Vec2 delta, float seconds) const {
    return {rotationSpeed * -delta.y * seconds, delta.x * rotationSpeed * seconds};
}

void PlayerRotation::OnUpdate() {
    const std::span<const Finger> fingers = Input::Fingers();
    if (fingers.empty()) return;
    const Finger& first = fingers.front();
    if (first.wentDown || first.delta == Vec2()) return;
    const Vec2 turn = TurnFor(first.delta, Time::Delta());
    // Multiplied on the right, so both turns are about the node's own axes as already turned.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(turn.x, axis::right) *
                               AngleAxis(turn.y, axis::up));
}

}  // namespace forecourt
