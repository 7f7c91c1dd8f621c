#pragma once

#include <cstdint>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace forecourt {

/// Adds the sounding clips up for a loudspeaker. Every change of loudness glides and loud passages are turned down,
/// so nothing clicks or clips. A run is only heard while it has a `PerRun<Mixer>()`.
class Mixer {
public:
    /// Never 0.
    using VoiceId = std::uint64_t;
    struct Controls {
        /// Left and right.
        Vec2 gain;
        float pitch = 1;
        bool loop = false;
    };

    /// A clip that is not made yet is made in the background, and begins when it is ready.
    VoiceId Start(AudioClipPtr clip, double fromSeconds, const Controls& controls);
    // A voice that has run out is passed over.
    void Adjust(VoiceId id, const Controls& controls);
    void Stop(VoiceId id);

    /// Writes the next stretch of the mix: left and right, at `AudioClip::sampleRate`. Any thread may pull.
    void Pull(std::span<Vec2> frames);

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        /// In samples.
        double position;
        Controls controls;
        Vec2 gain;
        bool isStopping = false, hasEnded = false;

        void AddTo(std::span<Vec2> frames);
    };

    void MakeInBackground(AudioClipPtr clip);
    void Limit(std::span<Vec2> frames);

    std::mutex mutex;
    std::vector<Voice> voices;
    VoiceId lastId = 0;
    float recentPeak = 0;
    std::vector<std::future<void>> clipsBeingMade;
};

}  // namespace forecourt
