#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace forecourt {

/// A sound of one channel. Its length is known from the start, but its samples are only made when they are first
/// heard, so a run without a loudspeaker pays nothing for it.
class AudioClip {
public:
    static constexpr int sampleRate = 48'000;
    /// Fills the silence it is handed, within -1 to 1. It runs on a thread of its own, and must not touch the run.
    using Generator = std::function<void(std::span<float>)>;

    AudioClip(float seconds, Generator generate) : seconds(seconds), generate(std::move(generate)) {}

    float Length() const { return seconds; }
    bool IsMade() const { return isMade; }
    /// Makes them first if need be, which takes a while for a long clip. Any thread may ask.
    std::span<const float> Samples() const;

private:
    float seconds;
    Generator generate;
    mutable std::once_flag making;
    mutable std::atomic<bool> isMade = false;
    mutable std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(float seconds, AudioClip::Generator generate) {
    return std::make_shared<const AudioClip>(seconds, std::move(generate));
}

}  // namespace forecourt
