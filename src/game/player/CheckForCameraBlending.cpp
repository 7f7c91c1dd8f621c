/*
 * Compares the director's blending state with the one seen last frame and raises an event only
 * when it changes. Both events live in one object of the run, so listeners need no reference to
 * this component.
 */
#include "game/player/CheckForCameraBlending.h"

#include "engine/render/CameraDirector.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

struct BlendEvents {
    CheckForCameraBlending::CameraBlendStarted started;
    CheckForCameraBlending::CameraBlendFinished finished;
};

}  // namespace

CheckForCameraBlending::CameraBlendStarted& CheckForCameraBlending::onCameraBlendStarted() {
    return PerRun<BlendEvents>().started;
}

CheckForCameraBlending::CameraBlendFinished& CheckForCameraBlending::onCameraBlendFinished() {
    return PerRun<BlendEvents>().finished;
}

void CheckForCameraBlending::OnWake() { brain = GetNode().Get<CameraDirector>(); }

// With the flag down at the start, a blend already under way is reported as started by the first
// late update that sees it.
void CheckForCameraBlending::OnFirstFrame() { wasBlendingLastFrame = false; }

void CheckForCameraBlending::OnLateUpdate() {
    if (!brain) return;
    const bool blending = brain->IsBlending();
    if (blending == wasBlendingLastFrame) return;
    wasBlendingLastFrame = blending;
    if (blending)
        onCameraBlendStarted()();
    else
        onCameraBlendFinished()();
}

}  // namespace forecourt
