#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// An easy-going loop for keys and marimba.
AudioClipPtr MenuMusic();
/// A slow blues loop with a walking bass.
AudioClipPtr BarMusic();
/// A quiet swing loop for the auction hall, to talk over.
AudioClipPtr HallMusic();
AudioClipPtr AdJingle();

}  // namespace forecourt::sounds
