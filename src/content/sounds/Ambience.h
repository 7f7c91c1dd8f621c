#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

// Loops for the open air.

AudioClipPtr Birds();
AudioClipPtr Crickets();

}  // namespace forecourt::sounds
