#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// Swallow after swallow from a bottle, with the beer gurgling down its neck: to loop while the player drinks.
AudioClipPtr Gulping();
/// A short, low, satisfied burp.
AudioClipPtr Burp();

}  // namespace forecourt::sounds
