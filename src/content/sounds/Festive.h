#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A gift picked up: paper torn open and a bright chime, in a few variants.
AudioClipPtr GiftOpened(int variant);
/// A music box that plays round and round while the gift hunt runs.
AudioClipPtr MusicBox();

}  // namespace forecourt::sounds
