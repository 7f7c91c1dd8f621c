/*
 * Makes a clip's samples on the first request, at least one of them; threads that ask meanwhile
 * wait for that single run.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

std::span<const float> AudioClip::Samples() const {
    std::call_once(making, [this] {
        samples.resize(std::max(1L, std::lround(double{seconds} * sampleRate)));
        generate(samples);
        isMade = true;
    });
    return samples;
}

}  // namespace forecourt
