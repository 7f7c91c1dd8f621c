#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace forecourt {

/// A quick hash of the bytes of a value that has no padding.
template <class T>
std::uint64_t HashOf(const T& value, std::uint64_t hash = 0) {
    static_assert(sizeof value % sizeof hash == 0);
    std::uint64_t words[sizeof value / sizeof hash];
    std::memcpy(words, &value, sizeof value);
    for (std::uint64_t word : words) hash = std::rotl((hash ^ word) * 0x9e3779b97f4a7c15u, 29);
    return hash;
}

}  // namespace forecourt
