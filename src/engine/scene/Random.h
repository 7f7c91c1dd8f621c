#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/system/PerRun.h"

namespace forecourt {

/// A stream of random numbers that is the same for the same seed, on any machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `least` to `most`, both included.
    float Range(float least, float most) { return least + (most - least) * Value(); }
    /// From `least` to `end` - 1; `least` when that range is empty.
    int Range(int least, int end);
    bool Chance(float chance) { return chance >= 1 || Value() < chance; }

    /// Any element of a list that is not empty.
    decltype(auto) Pick(auto&& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }
    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    std::uint64_t state;
};

/// The stream that the rules draw from. Whatever is only seen or heard keeps a stream of its own, so that a game
/// comes out the same with and without a window.
inline RandomStream& Random() { return PerRun<RandomStream>(); }

}  // namespace forecourt
