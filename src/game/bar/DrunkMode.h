#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class VirtualCamera;

/// The drunk sway of one camera: a stronger wobble, a dutch angle and a field of view that drift to new targets every
/// two or three seconds. The camera's own rules may set its lens each frame, so while the sway lasts it has the last
/// word on it.
class DrunkMode final : public Behaviour {
public:
    static constexpr float gainSeconds = .5f, swaySeconds = 2;
    /// The dutch targets, in whole degrees from the first to one before the second, and those of the field of view.
    static constexpr int leastDutch = -11, dutchEnd = 11, leastFieldOfView = 60, fieldOfViewEnd = 80;

    bool isDrunk = false;
    Ref<VirtualCamera> camera;
    /// The wobble at rest and while drunk, and the field of view at rest.
    float defAmplitude = .5f, defFrenquency = .3f;
    float drunkAmplitude = 3, drunkFrenquency = .5f;
    float defFieldOfView = 60;
    /// Whether it tells the drunk manager that it is the camera in use when it is switched on.
    bool addEnableToDrunkManager = true;
    Tween fovTween, dutchTween;

    void Open();
    void Close();

private:
    /// What it gives the camera while it has a say.
    struct Lens {
        float amplitude = 0, frequency = 0, roll = 0, fieldOfView = 60;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    Routine DutchSettings();
    Routine FOVSettings();
    /// Takes its lens from the camera, when it has not had a say.
    void TakeLens();
    void KillTweens();

    Lens lens;
    /// From `Open` until `Close` has brought the lens back to rest.
    bool isSwaying = false;
    Tween closing;
};

}  // namespace forecourt
