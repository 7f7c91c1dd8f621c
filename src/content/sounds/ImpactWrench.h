#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A short burst of an impact wrench and the clunk of a part going home: a kit fitted to a car.
AudioClipPtr KitFitted();

}  // namespace forecourt::sounds
