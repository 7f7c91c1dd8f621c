#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

// What washing a car sounds like. Each is a loop.

/// The wash at work: a motor's hum, water drumming on the body and bristles slapping round.
AudioClipPtr WashBrushes();
/// A sponge rubbed to and fro over wet paint.
AudioClipPtr Scrubbing();
/// The hiss of a pressure washer's jet.
AudioClipPtr PressureJet();

}  // namespace forecourt::sounds
