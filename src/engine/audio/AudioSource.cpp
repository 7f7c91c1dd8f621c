/*
 * Follows its playbacks by the real clock, so what is playing and how far it has come is known
 * even without a mixer. Starting a sound only records it and joins the list that `Audio::Update`
 * walks; `Feed` then starts a voice for it or adjusts the one it has. There is one main clip,
 * which can pause and loop, and any number of one-shots beside it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

// Begun at 1 s, 2 s ago, at pitch 1.5, it has reached 4 s; in a looping clip of 3 s that is 1 s.
double AudioSource::Playback::PositionNow() const {
    const double played = position + (Time::RealNow() - since) * pitch;
    return loop ? std::fmod(played, clip->Length()) : played;
}

// Must run before pitch or loop changes, or the time already played would be counted again by the
// new values. After 2 s at pitch 1, a switch to pitch 2 would jump to 4 s.
void AudioSource::Playback::CatchUp() {
    position = PositionNow();
    since = Time::RealNow();
}

void AudioSource::Playback::Silence() const {
    // There is no voice before the first `Feed`, and so none in a run without a mixer.
    if (voice) PerRun<Mixer>().Stop(voice);
}

void AudioSource::Play() {
    if (!IsLive() || !sound.clip) return;
    // Read before `StopClip` clears it. After a pause this resumes; while the clip is playing it
    // is 0, so the clip starts over.
    const double from = pausedAt;
    StopClip();
    playing = Playback{sound.clip, 1, sound.pitch, sound.loop, from, Time::RealNow()};
    JoinMix();
}

void AudioSource::Pause() {
    if (!playing) return;
    // A clip that has run out starts from the beginning next time. One-shots are not paused.
    const double reached = playing->IsOver() ? 0 : playing->PositionNow();
    StopClip();
    pausedAt = reached;
}

void AudioSource::Stop() {
    StopClip();
    for (const Playback& oneShot : oneShots) oneShot.Silence();
    oneShots.clear();
}

void AudioSource::StopClip() {
    if (playing) playing->Silence();
    playing.reset();
    pausedAt = 0;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!IsLive() || !clip) return;
    // Without a mixer `Feed` does not run, so finished one-shots are cleared here or they would
    // pile up. Their voices are not stopped.
    std::erase_if(oneShots, std::mem_fn(&Playback::IsOver));
    oneShots.push_back({std::move(clip), volumeScale, sound.pitch, false, 0, Time::RealNow()});
    JoinMix();
}

bool AudioSource::IsPlaying() const {
    return (playing && !playing->IsOver()) || !std::ranges::all_of(oneShots, &Playback::IsOver);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again lets it play on and keeps a paused position.
    if (clip != sound.clip) StopClip();
    sound.clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    sound.pitch = std::max(0.f, pitch);
    if (!playing) return;
    playing->CatchUp();
    playing->pitch = sound.pitch;
}

void AudioSource::SetLoop(bool loop) {
    sound.loop = loop;
    // A finished playback is left alone, since looping would wrap its position and bring it back
    // to life.
    if (!playing || playing->IsOver()) return;
    // Still uses the old `loop`, so when looping is turned off the position is first wrapped into
    // the clip and the current round plays to its end.
    playing->CatchUp();
    playing->loop = loop;
}

void AudioSource::OnEnable() {
    if (sound.playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The list holds bare pointers, so a source must leave it when it is switched off.
    if (std::exchange(isInMix, false)) std::erase(PerRun<Audio>().sounding, this);
}

void AudioSource::JoinMix() {
    // The flag keeps a source from being listed twice, and it is only set when there is a mixer.
    if (FindPerRun<Mixer>() && !std::exchange(isInMix, true)) PerRun<Audio>().sounding.push_back(this);
}

bool AudioSource::Feed(Mixer& mixer, const Pose& ears) {
    const Vec2 gain = GainAt(ears);
    // What is over by the clock is left to ring out in the mixer, which runs a little behind.
    const auto feedUntilOver = [&](Playback& playback) {
        const Mixer::Controls controls{gain * playback.volume, playback.pitch, playback.loop};
        if (playback.voice)
            mixer.Adjust(playback.voice, controls);
        else
            playback.voice = mixer.Start(playback.clip, playback.position, controls);
        return playback.IsOver();
    };
    if (playing && feedUntilOver(*playing)) playing.reset();
    std::erase_if(oneShots, feedUntilOver);
    // The result tells `Audio::Update` whether to keep this source. Clearing the flag along with
    // it lets a later sound join again.
    return isInMix = playing || !oneShots.empty();
}

Vec2 AudioSource::GainAt(const Pose& ears) const {
    if (Audio::IsMuted() && !sound.ignoresMute) return {};
    const float level = sound.volume * Audio::GroupGain(sound.group) * Audio::ListenerVolume();
    if (sound.spatialBlend <= 0) return Vec2(level);

    const Vec3 offset = GetNode().Position() - ears.position;
    const float distance = std::max(glm::length(offset), sound.minDistance);
    const float fadeStart = std::max(sound.minDistance, sound.maxDistance / 2);
    // Falls with distance, and from `fadeStart` also in a straight line to 0 at `maxDistance`.
    // With distances of 1 and 20, it is 0.2 at 5, and 1/15 times 0.5 at 15.
    const float falloff = sound.minDistance / distance * (1 - InverseLerp(fadeStart, sound.maxDistance, distance));
    // The far ear still hears a little, and what is very near comes from the middle.
    constexpr float widestPan = .85f;
    const float pan = widestPan * glm::dot(offset, ears.rotation * axis::right) / distance;
    // Hard right gives about 0.39 and 1.36 before falloff. The squares add up to 2 at any pan, so
    // the power stays even as a sound moves across.
    return level * Lerp(Vec2(1), falloff * glm::sqrt(Vec2(1 - pan, 1 + pan)), sound.spatialBlend);
}

}  // namespace forecourt
