#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Random.h"
#include "game/player/FootstepsObj.h"

namespace forecourt {

class AudioSource;
class FirstPersonMovement;
class GroundCheck;

/// The walker's steps, jumps and landings.
class FirstPersonAudio final : public Behaviour {
public:
    explicit FirstPersonAudio(const AudioClipLibrary& defLibrary) : defLibrary(defLibrary) {}

    Ref<AudioSource> stepAudio, runningAudio, landingAudio, jumpAudio;
    AudioClipLibrary landingSFX, jumpSFX;
    /// Metres in one fixed step from which the walker counts as moving.
    float velocityThreshold = .01f;

    void SetLibrary(const AudioClipLibrary& library);

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    /// Of the steps of walking and running.
    void PlayOnly(const AudioSource* chosen);
    void PlayRandomClip(AudioSource& source, const AudioClipLibrary& clips);

    Ref<FirstPersonMovement> character;
    const AudioClipLibrary& defLibrary;
    const AudioClipLibrary* currentLibrary = nullptr;
    Vec3 lastCharacterPosition;
    RandomStream luck;
};

}  // namespace forecourt
