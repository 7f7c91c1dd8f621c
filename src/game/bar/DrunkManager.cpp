/*
 * Keeps the drunkenness meter and turns it into effects. Gulps arrive through an event and raise
 * `drunkValue`; the first one opens the effects, and the update drains the meter and closes them
 * at zero. Cameras announce their `DrunkMode` through a second event, so the effect follows a
 * change of camera.
 */
#include "game/bar/DrunkManager.h"

#include <algorithm>

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "game/bar/DrunkMode.h"
#include "game/core/EventManager.h"

namespace forecourt {
namespace {

struct DrunkEvents {
    Event<DrunkMode&> selectDrunkMode;
};

}  // namespace

Event<DrunkMode&>& DrunkManager::SelectDrunkMode() { return PerRun<DrunkEvents>().selectDrunkMode; }

void DrunkManager::OnEnable() {
    Listen(EventManager::PlayerEvents().AddDrunk, &DrunkManager::AddDrunk);
    Listen(SelectDrunkMode(), &DrunkManager::SelectDrunk);
}

void DrunkManager::AddDrunk(float amount) {
    // Capped: 95 and a gulp of 10 give 100.
    drunkValue = std::min(drunkValue + amount, mostDrunk);
    if (!isDrunk && drunkValue > 0) Open();
}

void DrunkManager::OnUpdate() {
    if (drunkValue > 0) drunkValue -= Time::Delta();
    if (drunkValue > 0 || !isDrunk) return;
    drunkValue = 0;
    Close();
}

void DrunkManager::SelectDrunk(DrunkMode& mode) {
    currentDrunkMode = mode;
    // A camera switched on while the player is already drunk starts swaying at once.
    if (isDrunk) mode.Open();
}

void DrunkManager::Open() {
    isDrunk = true;
    if (currentDrunkMode) currentDrunkMode->Open();
    Start(VignetteSettings());
}

void DrunkManager::Close() {
    isDrunk = false;
    TweenIntensity(0);
    // Ends the wait in `VignetteSettings`. Left alone, it could wake after the player had drunk
    // again and run beside the new loop.
    StopRoutines();
    if (currentDrunkMode) currentDrunkMode->Close();
}

Routine DrunkManager::VignetteSettings() {
    while (isDrunk) {
        const float target = Random().Range(minIntensity, maxIntensity);
        // The upper end is excluded, so this waits 2 or 3 seconds.
        co_await Seconds{static_cast<float>(Random().Range(2, 4))};
        if (!isDrunk) co_return;
        TweenIntensity(target);
    }
}

void DrunkManager::TweenIntensity(float to) {
    intensityTween.Kill();
    intensityTween = tween::Property(
        *this, [this] { return currentIntensity; },
        [this](float value) {
            currentIntensity = value;
            UpdateVignetteIntensity();
        },
        to, intensitySeconds);
}

void DrunkManager::UpdateVignetteIntensity() {
    if (!vignette) return;
    vignette->alpha = std::clamp(currentIntensity * vignetteStrength, 0.f, 1.f);
    vignette->GetNode().SetActive(currentIntensity > 0);
}

}  // namespace forecourt
