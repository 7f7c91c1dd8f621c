/*
 * Adds a sway to the camera's local position while the body moves fast enough, eases it back
 * towards its starting place and then turns it to a point ahead of the holder.
 */
#include "game/player/HeadBob.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

void HeadBob::OnWake() { startPos = camera->LocalPosition(); }

void HeadBob::OnUpdate() {
    Vec3 position = camera->LocalPosition();
    if (glm::length(Flat(GetNode().Get<RigidBody>()->Velocity())) >= toggleSpeed) {
        const double phase = Time::Now() * frequency;
        // The sideways wave runs at half the rate of the vertical one, so the head rises and falls
        // twice for each sway from side to side.
        position += Vec3(2 * std::cos(phase / 2), std::sin(phase), 0) * amplitude * (Time::Delta() * 60);
    }
    camera->SetLocalPosition(Lerp(position, startPos, Time::Delta()));

    constexpr float focusDistance = 15;
    camera->LookAt(cameraHolder->Position() + cameraHolder->Forward() * focusDistance);
}

}  // namespace forecourt
