#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Mixer;

/// What a source plays and how: `node.Add<AudioSource>(Sound{.clip = bell, .spatialBlend = 1})`.
struct Sound {
    AudioClipPtr clip;
    float volume = 1;
    /// The speed of playing: 2 is an octave up and half as long.
    float pitch = 1;
    bool loop = false;
    /// At 0 it is heard the same everywhere; at 1 it comes from its node.
    float spatialBlend = 0;
    /// It is at full volume within the first distance, and has faded away at the second.
    float minDistance = 3, maxDistance = 45;
    std::string group = audioGroup::effects;
    bool playOnEnable = false;
    /// For whatever the game was muted for, such as an advertisement.
    bool ignoresMute = false;
};

/// Plays clips, in real time whatever the time scale. It keeps time by the run's clock, so it behaves the same with
/// and without a loudspeaker. Switching it off stops it, and while off it plays nothing.
class AudioSource final : public Behaviour {
public:
    explicit AudioSource(Sound sound = {}) : sound(std::move(sound)) {}

    /// Plays its clip from the start, or on from where it was paused.
    void Play();
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// Plays a clip once, over whatever else is sounding here.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// Whether its clip or a one-shot is sounding.
    bool IsPlaying() const;

    const AudioClipPtr& Clip() const { return sound.clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return sound.volume; }
    void SetVolume(float volume) { sound.volume = Clamp01(volume); }
    float Pitch() const { return sound.pitch; }
    /// One-shots keep the pitch they began with.
    void SetPitch(float pitch);
    bool IsLooping() const { return sound.loop; }
    void SetLoop(bool loop);
    void SetGroup(std::string group) { sound.group = std::move(group); }
    void SetSpatialBlend(float blend) { sound.spatialBlend = blend; }

private:
    friend class Audio;

    struct Playback {
        AudioClipPtr clip;
        float volume = 1, pitch = 1;
        bool loop = false;
        /// It was `position` seconds into its clip at the real time `since`.
        double position = 0, since = 0;
        /// 0 until the mixer has been told.
        std::uint64_t voice = 0;

        double PositionNow() const;
        bool IsOver() const { return !loop && PositionNow() >= clip->Length(); }
        /// To be called before its pace changes.
        void CatchUp();
        void Silence() const;
    };

    void OnEnable() override;
    void OnDisable() override;

    void StopClip();
    void JoinMix();
    /// Says whether anything is left to tell the mixer about in the next frame.
    bool Feed(Mixer& mixer, const Pose& ears);
    Vec2 GainAt(const Pose& ears) const;

    Sound sound;
    std::optional<Playback> playing;
    std::vector<Playback> oneShots;
    double pausedAt = 0;
    bool isInMix = false;
};

}  // namespace forecourt
