#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// An easy-going loop for keys and marimba.
AudioClipPtr MenuMusic();
/// A slow blues loop with a walking bass.
AudioClipPtr BarMusic();
AudioClipPtr AdJingle();

}  // namespace forecourt::sounds
