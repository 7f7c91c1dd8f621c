/*
 * Each late update casts a short ray down from the node, stores whether it met ground, hands the
 * surface's footstep library to the audio and raises Grounded on landing.
 */
#include "game/player/GroundCheck.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/player/FirstPersonAudio.h"

namespace forecourt {

void GroundCheck::OnLateUpdate() {
    constexpr float OriginOffset = .001f;
    const Vec3 origin = GetNode().Position() + axis::up * OriginOffset;
    const auto hit = Physics::Raycast(origin, axis::down, 2 * distanceThreshold, {.layers = layer::rayTargets});
    // Last frame's value is kept so that Grounded is raised only when a miss turns into a hit.
    const bool wasGrounded = std::exchange(isGrounded, hit.has_value());
    if (!hit) return;
    if (const auto* surface = hit->collider->GetNode().Get<FootstepsObj>(); surface && audio)
        audio->SetLibrary(surface->library);
    if (!wasGrounded) Grounded();
}

}  // namespace forecourt
