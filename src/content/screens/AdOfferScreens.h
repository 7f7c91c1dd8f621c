#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class RateUsPopup;
class VideoAdStore;

/// The free-cash store: four tiers of cash for videos, the watch button, and the cool-down over them. Hidden until
/// the HUD's store button shows it.
Widget VideoStoreScreen(VideoAdStore& store);
/// The rating pop-up with its five stars, and its thanks for a low rating. Hidden until its time comes.
Widget RateUsScreen(RateUsPopup& popup);

}  // namespace forecourt
