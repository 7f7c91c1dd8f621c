#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

enum class Ground { Paving, Grass, Gravel, Wood, Tile, Metal };

/// Several takes of two strides at a walk, each of which can repeat without a stumble.
const std::vector<AudioClipPtr>& Footsteps(Ground ground);
/// The pitch at which those are a run.
inline constexpr float runningPitch = 1.4f;

const std::vector<AudioClipPtr>& Jumps();
const std::vector<AudioClipPtr>& Landings();

}  // namespace forecourt::sounds
