#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A card flicked off the pack and landing on felt.
AudioClipPtr CardFlick();
/// A heavy screen cover rolling on its rails.
AudioClipPtr CoverRoll();

}  // namespace forecourt::sounds
