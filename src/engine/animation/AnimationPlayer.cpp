/*
 * Advances the enabled animators once a frame and decides which of them to pose. Figures posed
 * only when seen are left to `PoseFigures`, which poses distant ones less often.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

using Posing = AnimatorController::Posing;

/// How long a figure at that place may keep its pose before anyone would notice.
float SecondsBetweenPoses(Vec3 place, const Pose& eye) {
    constexpr float fluidMetres = 25, secondsPerMetre = 0.002f, shadowMetres = 8, secondsBehindEye = 0.5f;
    const Vec3 sight = place - eye.position;
    if (glm::dot(sight, eye.rotation * axis::forward) < -shadowMetres) return secondsBehindEye;
    // Up to 25 m this is zero or less, so the pose is always due; at 125 m it is .2 s.
    return (glm::length(sight) - fluidMetres) * secondsPerMetre;
}

}  // namespace

void AnimationPlayer::Advance() {
    std::erase(animators, nullptr);
    const float seconds = Time::Delta();
    // A handler may enable another animator, which can move the vector's storage. Hence the index,
    // and the fixed count that leaves newcomers to the next frame.
    for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
        if (animators[i]) animators[i]->Advance(seconds);
        // Read again, because advancing may have made it leave.
        Animator* animator = animators[i];
        if (animator && animator->controller->posing == Posing::Always &&
            (animator->isPoseStale || animator->HasTargets()))
            animator->PoseJoints();
    }
}

void AnimationPlayer::PoseFigures(const Pose& eye) {
    for (Animator* animator : animators) {
        if (!animator || animator->controller->posing != Posing::WhenSeen) continue;
        if (Time::RealNow() - animator->posedAt >= SecondsBetweenPoses(animator->GetNode().Position(), eye))
            animator->PoseJoints();
    }
}

void AnimationPlayer::Leave(Animator& animator) { std::ranges::replace(animators, &animator, nullptr); }

}  // namespace forecourt
