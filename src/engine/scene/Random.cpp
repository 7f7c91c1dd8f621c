/*
 * Steps a 64-bit state by a fixed amount, wrapping on overflow, and scrambles a copy of it into
 * each draw.
 */
#include "engine/scene/Random.h"

namespace forecourt {

std::uint64_t RandomStream::Next() {  // SplitMix64
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives exactly 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int least, int end) {
    // An empty range draws nothing, so the stream does not advance.
    if (end <= least) return least;
    // Widened first, because the span of two ints can overflow an int. Range(-3, 2) has span 5 and
    // yields -3 to 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % span));
}

}  // namespace forecourt
