#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A sponge worked over a car's panel, wet and squeaking, for as long as it is played.
AudioClipPtr Scrubbing();

}  // namespace forecourt::sounds
