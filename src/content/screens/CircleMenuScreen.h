#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CircleMenu;

/// The item wheel and the car's wheel: a pie of sectors in the middle of the screen, with the hovered entry named in
/// its hole, and the towing fee's pop-up.
Widget CircleMenuScreen(CircleMenu& menu);

}  // namespace forecourt
