#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// The strip's signal as the start lights come on: a two-tone horn over the engines.
AudioClipPtr StartSignal();

}  // namespace forecourt::sounds
