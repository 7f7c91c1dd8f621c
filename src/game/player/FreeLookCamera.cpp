/*
 * Smooths the pointer's travel, adds it to the clamped angles and writes those to the node.
 */
#include "game/player/FreeLookCamera.h"

#include "engine/scene/Node.h"
#include "game/player/PointerAxes.h"

namespace forecourt {

void FreeLookCamera::OnUpdate() {
    const Vec2 wanted = PointerAxes::Travel() * sensitivity;
    // At 1.5 each frame goes two thirds of the way: from rest, a wanted 3 degrees gives 2. Values
    // below 1 act as 1.
    frameVelocity = Lerp(frameVelocity, wanted, Clamp01(1 / smoothing));
    velocity.x = std::clamp(velocity.x + frameVelocity.x, xMinMax.x, xMinMax.y);
    velocity.y = std::clamp(velocity.y + frameVelocity.y, yMinMax.x, yMinMax.y);
    GetNode().SetLocalEuler({-velocity.y, velocity.x, 0});
}

}  // namespace forecourt
