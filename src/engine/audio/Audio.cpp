/*
 * Keeps the run's volumes, its mute and the list of sounding sources, and plays sounds for callers
 * that have no source of their own. Sources read the volumes when they work out their gain, so a
 * change is heard from the next `Update`. That call hands the mixer and the pose of the ears to
 * each listed source and drops those with nothing left to play.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scenes.h"

namespace forecourt {

// Half volume is about -6 dB. Zero has no logarithm, so it is answered with silence directly.
float Audio::Decibels(float volume) {
    return volume > 0 ? std::max(20 * std::log10(volume), silenceDecibels) : silenceDecibels;
}

float Audio::ListenerVolume() { return PerRun<Audio>().listenerVolume; }

void Audio::SetListenerVolume(float volume) { PerRun<Audio>().listenerVolume = Clamp01(volume); }

float Audio::GroupDecibels(std::string_view group) {
    const auto& levels = PerRun<Audio>().groupDecibels;
    const auto found = levels.find(group);
    return found == levels.end() ? 0 : found->second;
}

void Audio::SetGroupDecibels(std::string_view group, float decibels) {
    PerRun<Audio>().groupDecibels[std::string(group)] = std::max(silenceDecibels, decibels);
}

float Audio::GroupGain(std::string_view group) {
    const float decibels = GroupDecibels(group);
    // At the floor the gain is exactly 0, where the formula would still give 0.0001. At -20 dB it
    // is 0.1.
    return decibels > silenceDecibels ? std::pow(10.f, decibels / 20) : 0;
}

// All holds share one object that is only watched from here, so the mute ends when the last holder
// lets go, in whatever order they do.
Audio::MuteHold Audio::Mute() {
    auto& shared = PerRun<Audio>().muteHold;
    MuteHold hold = IsMuted() ? shared.lock() : std::make_shared<char>();
    shared = hold;
    return hold;
}

bool Audio::IsMuted() { return !PerRun<Audio>().muteHold.expired(); }

void Audio::Play(AudioClipPtr clip, float volume, float pitch) {
    Ref<AudioSource>& source = PerRun<Audio>().everywhere;
    if (!source) source = Scenes::Kept().AddChild("Sounds").Add<AudioSource>();
    // Effects already sounding keep their pitch, because each one-shot copies it when it starts.
    source->SetPitch(pitch);
    source->PlayOneShot(std::move(clip), volume);
}

void Audio::PlayAt(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) return;
    constexpr float outputLagSeconds = .25f;
    Node& node = Scenes::Root().AddChild("Sound", position);
    auto& source =
        node.Add<AudioSource>(Sound{.clip = clip, .volume = volume, .spatialBlend = 1, .playOnEnable = true});
    // Counted in real time, as playback is, with some extra because the mixer runs behind the
    // clock.
    source.AfterReal(clip->Length() + outputLagSeconds, [&node] { node.Destroy(); });
}

void Audio::Update() {
    Mixer* mixer = FindPerRun<Mixer>();
    if (!mixer) return;
    Audio& audio = PerRun<Audio>();
    // Without a listener the ears are at the default pose.
    const Pose ears = audio.listeners.empty() ? Pose() : audio.listeners.back()->GetNode().GetPose();
    std::erase_if(audio.sounding, [&](AudioSource* source) { return !source->Feed(*mixer, ears); });
}

}  // namespace forecourt
