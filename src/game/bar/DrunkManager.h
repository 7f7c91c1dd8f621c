#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class DrunkMode;
class Element;

/// How drunk the player is, from 0 to 100: every gulp adds to it and every second takes one off. While it is above
/// nothing, the camera in use sways and the edges of the screen darken.
class DrunkManager final : public Behaviour {
public:
    static constexpr float mostDrunk = 100;
    /// From one target of the darkening to the next, and the ease towards it.
    static constexpr float intensitySeconds = .5f;

    /// Where a camera's effect announces itself when it is switched on; the last one is the current one.
    static Event<DrunkMode&>& SelectDrunkMode();

    bool isDrunk = false;
    float drunkValue = 0;
    Ref<DrunkMode> currentDrunkMode;
    /// How dark the edges of the screen are: wandering between the two while drunk, 0 when sober.
    float minIntensity = .2f, maxIntensity = .335f, currentIntensity = 0;
    /// The darkened edges of the screen, whose opacity follows the intensity.
    Ref<Element> vignette;
    /// The vignette's opacity for each unit of intensity.
    float vignetteStrength = 2.8f;

    void AddDrunk(float amount);
    void SelectDrunk(DrunkMode& mode);
    void Open();
    void Close();
    void UpdateVignetteIntensity();

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine VignetteSettings();
    void TweenIntensity(float to);

    Tween intensityTween;
};

}  // namespace forecourt
