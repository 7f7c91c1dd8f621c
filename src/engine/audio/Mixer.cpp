/*
 * Sums the sounding voices into stereo frames. `Start`, `Adjust` and `Stop` only set goals and
 * marks on the voices; `Pull` does the work on whichever thread calls it, and the same mutex
 * guards the voices for both sides. Each voice's gain glides towards its goal sample by sample,
 * and voices that have ended are removed at the end of a pull. The sum then passes through the
 * limiter, which remembers its level from one pull to the next.
 */
#include "engine/audio/Mixer.h"

namespace forecourt {
namespace {

/// The share of the way to its goal that a value goes with each sample, to be most of the way there in `seconds`.
constexpr float GlideOver(float seconds) { return 1 / (seconds * AudioClip::sampleRate); }

bool IsInaudible(Vec2 gain) { return gain.x + gain.y < 1e-4f; }

/// One number gone wrong in the game must not poison the whole mix.
Mixer::Controls Sane(const Mixer::Controls& controls) {
    static constexpr float most = 16;
    // The comparison is false for NaN, so NaN and negatives become 0, while infinity becomes 16.
    const auto held = [](float value) { return value > 0 ? std::min(value, most) : 0; };
    return {{held(controls.gain.x), held(controls.gain.y)}, held(controls.pitch), controls.loop};
}

}  // namespace

Mixer::VoiceId Mixer::Start(AudioClipPtr clip, double fromSeconds, const Controls& wanted) {
    if (!clip->IsMade()) MakeInBackground(clip);
    const Controls controls = Sane(wanted);
    // A sound played from its start keeps its attack; anything else would begin in mid-wave.
    const Vec2 firstGain = fromSeconds == 0 && !controls.loop ? controls.gain : Vec2();
    const std::scoped_lock lock(mutex);
    // The id is raised before it is used, so the first is 1 and 0 stays free to mean no voice.
    voices.push_back({++lastId, std::move(clip), fromSeconds * AudioClip::sampleRate, controls, firstGain});
    return lastId;
}

void Mixer::MakeInBackground(AudioClipPtr clip) {
    // Only finished work is dropped, because the destructor of a future from `std::async` waits
    // for its task and would stall the caller.
    std::erase_if(clipsBeingMade,
                  [](const auto& work) { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    clipsBeingMade.push_back(std::async(std::launch::async, [clip = std::move(clip)] { clip->Samples(); }));
}

void Mixer::Adjust(VoiceId id, const Controls& controls) {
    const std::scoped_lock lock(mutex);
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end())
        voice->controls = Sane(controls);
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) {
        voice->controls.gain = {};
        voice->isStopping = true;
        // A voice whose clip is not made has not sounded yet, so it can go at once. The others
        // stay until they have glided to silence.
        voice->hasEnded = !voice->clip->IsMade();
    }
}

void Mixer::Pull(std::span<Vec2> frames) {
    std::ranges::fill(frames, Vec2());
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices)
        if (!voice.hasEnded && voice.clip->IsMade()) voice.AddTo(frames);
    std::erase_if(voices, [](const Voice& voice) { return voice.hasEnded; });
    Limit(frames);
}

void Mixer::Voice::AddTo(std::span<Vec2> frames) {
    const std::span<const float> samples = clip->Samples();
    const double end = static_cast<double>(samples.size());
    // A silent voice still moves on, so it is at the right place when it is turned up again. This
    // is also where a stopped voice ends, once its glide is done.
    if (IsInaudible(gain) && IsInaudible(controls.gain)) {
        position += static_cast<double>(frames.size()) * controls.pitch;
        hasEnded = isStopping || (!controls.loop && position >= end);
        position = std::fmod(position, end);
        return;
    }
    // What the last sample blends into: the loop's first sample, or silence.
    const float afterLast = controls.loop ? samples.front() : 0;
    for (Vec2& frame : frames) {
        if (position >= end) {
            hasEnded = !controls.loop;
            if (hasEnded) return;
            // Keeps the part of a step beyond the end, so a loop holds its pitch: with 1000
            // samples, 1000.5 becomes 0.5.
            position = std::fmod(position, end);
        }
        const auto at = static_cast<std::size_t>(position);
        const float next = at + 1 < samples.size() ? samples[at + 1] : afterLast;
        // Pitch puts the position between samples: at 10.25 it takes three quarters of sample 10
        // and a quarter of sample 11.
        frame += gain * Lerp(samples[at], next, static_cast<float>(position - at));
        gain += (controls.gain - gain) * GlideOver(.005f);
        position += controls.pitch;
    }
}

void Mixer::Limit(std::span<Vec2> frames) {
    constexpr float knee = .8f, headroom = 1 - knee;
    // Rounds off the peaks that come faster than the level can be turned down.
    const auto rounded = [](float sample) {
        const float excess = std::abs(sample) - knee;
        // A sample of 1 is .2 over the knee and comes out at about .95; however large it is, the
        // result does not pass 1.
        return excess <= 0 ? sample : std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    };
    for (Vec2& frame : frames) {
        const float peak = std::max({std::abs(frame.x), std::abs(frame.y), knee});
        recentPeak = std::max(recentPeak, knee);
        // The level follows a rising peak in about a millisecond and lets go over a fifth of a
        // second. A steady peak of 1.6 is thus halved to .8, and since the level is held at the
        // knee or above, quiet passages are not turned up.
        recentPeak += (peak - recentPeak) * (peak > recentPeak ? GlideOver(.001f) : GlideOver(.2f));
        frame *= knee / recentPeak;
        frame = {rounded(frame.x), rounded(frame.y)};
    }
}

}  // namespace forecourt
