#pragma once

#include <cstdint>

namespace forecourt {

/// Sends the run's sound to the system's audio device; without one the game is silent. It must not outlive the `App`.
class Loudspeaker {
public:
    Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    ~Loudspeaker();

private:
    bool hasDriver = false;
    std::uint32_t device = 0;
};

}  // namespace forecourt
