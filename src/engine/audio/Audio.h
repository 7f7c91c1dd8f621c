#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class AudioListener;
class AudioSource;

/// The groups that the player has a slider for. Any other name is a group too.
namespace audioGroup {
inline constexpr const char *music = "MusicVolume", *effects = "SFXVolume";
/// Engines, tyres and horns of what is driven, louder with the camera outside than within.
inline constexpr const char* vehicles = "volume";
}  // namespace audioGroup

/// How loud the run is, and sounds that belong to no node.
class Audio {
public:
    static constexpr float silenceDecibels = -80;
    /// The level of a volume from 0 to 1: 20 log10, and never below silence.
    static float Decibels(float volume);

    /// Scales everything, 0 to 1.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);
    /// 0 until it is set.
    static float GroupDecibels(std::string_view group);
    static void SetGroupDecibels(std::string_view group, float decibels);

    /// Silences the game for as long as the hold, or a copy of it, is kept.
    using MuteHold = std::shared_ptr<const void>;
    [[nodiscard]] static MuteHold Mute();
    static bool IsMuted();

    /// Plays an effect to its end, whatever is switched off or loaded meanwhile: the click of a closing panel.
    static void Play(AudioClipPtr clip, float volume = 1, float pitch = 1);
    /// Plays an effect once at a place in the scene.
    static void PlayAt(AudioClipPtr clip, Vec3 position, float volume = 1);

private:
    friend class App;
    friend class AudioListener;
    friend class AudioSource;

    /// Tells the mixer, if there is one, what has come of this frame.
    static void Update();
    static float GroupGain(std::string_view group);

    float listenerVolume = 1;
    std::map<std::string, float, std::less<>> groupDecibels;
    std::weak_ptr<const void> muteHold;
    std::vector<AudioListener*> listeners;
    /// Empty in a run without a mixer.
    std::vector<AudioSource*> sounding;
    Ref<AudioSource> everywhere;
};

}  // namespace forecourt
