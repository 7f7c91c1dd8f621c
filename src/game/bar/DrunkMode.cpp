/*
 * Sways one camera while the player is drunk. Tweens and two endless loops change only the working
 * copy in `lens`, and the late update writes it to the camera. `isDrunk` keeps the loops choosing
 * targets, while `isSwaying` keeps the copying on until the closing ease is over.
 */
#include "game/bar/DrunkMode.h"

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/bar/DrunkManager.h"

namespace forecourt {
namespace {

float WaitBetweenTargets() { return static_cast<float>(Random().Range(2, 4)); }

}  // namespace

void DrunkMode::OnWake() {
    if (!camera) camera = GetNode().Get<VirtualCamera>();
}

void DrunkMode::OnEnable() {
    if (addEnableToDrunkManager) DrunkManager::SelectDrunkMode()(*this);
}

void DrunkMode::OnFirstFrame() {
    // A camera switched on with the scene may have come before the manager.
    if (addEnableToDrunkManager) DrunkManager::SelectDrunkMode()(*this);
}

void DrunkMode::TakeLens() {
    // While still swaying, `lens` is already current, so reopening during the closing ease carries
    // on from there.
    if (isSwaying || !camera) return;
    lens = {camera->noise.amplitude, camera->noise.frequency, camera->roll, camera->fieldOfView};
}

void DrunkMode::Open() {
    if (!IsLive()) return;
    TakeLens();
    isDrunk = isSwaying = true;
    KillTweens();
    tween::To(*this, lens.amplitude, drunkAmplitude, gainSeconds);
    tween::To(*this, lens.frequency, drunkFrenquency, gainSeconds);
    // `Open` can run twice in a row, as a mode announces itself both when enabled and on its first
    // frame; without this, two pairs of loops would compete.
    StopRoutines();
    Start(DutchSettings());
    Start(FOVSettings());
}

void DrunkMode::Close() {
    isDrunk = false;
    if (!IsLive() || !isSwaying) return;
    KillTweens();
    tween::To(*this, lens.amplitude, defAmplitude, gainSeconds);
    tween::To(*this, lens.frequency, defFrenquency, gainSeconds);
    tween::To(*this, lens.fieldOfView, defFieldOfView, gainSeconds);
    closing = tween::To(*this, lens.roll, 0.f, swaySeconds);
}

Routine DrunkMode::DutchSettings() {
    while (isDrunk) {
        const float target = static_cast<float>(Random().Range(leastDutch, dutchEnd));
        co_await Seconds{WaitBetweenTargets()};
        if (!isDrunk) co_return;
        // The last sway may still be running, and two tweens would write the same roll.
        dutchTween.Kill();
        dutchTween = tween::To(*this, lens.roll, target, swaySeconds).With(Ease::InOutSine);
    }
}

Routine DrunkMode::FOVSettings() {
    while (isDrunk) {
        const float target = static_cast<float>(Random().Range(leastFieldOfView, fieldOfViewEnd));
        co_await Seconds{WaitBetweenTargets()};
        if (!isDrunk) co_return;
        fovTween.Kill();
        fovTween = tween::To(*this, lens.fieldOfView, target, swaySeconds).With(Ease::InOutSine);
    }
}

void DrunkMode::OnLateUpdate() {
    if (!isSwaying || !camera) return;
    camera->noise.amplitude = lens.amplitude;
    camera->noise.frequency = lens.frequency;
    camera->roll = lens.roll;
    camera->fieldOfView = lens.fieldOfView;
    // Tested after the copy, so the values of the last closing frame still reach the camera.
    if (!isDrunk && !closing.IsPlaying()) isSwaying = false;
}

void DrunkMode::KillTweens() {
    fovTween.Kill();
    dutchTween.Kill();
    closing.Kill();
    tween::Kill(*this);
}

void DrunkMode::OnDisable() {
    KillTweens();
    isDrunk = isSwaying = false;
    if (!camera) return;
    // Written straight to the camera, since the late update copies nothing once `isSwaying` is
    // false.
    camera->noise.amplitude = defAmplitude;
    camera->noise.frequency = defFrenquency;
    camera->roll = 0;
    camera->fieldOfView = defFieldOfView;
}

}  // namespace forecourt
