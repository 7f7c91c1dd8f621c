#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class ScreenKeyboard;

/// The keys that a pad player types with, over every screen: letters, or digits for a number.
Widget ScreenKeyboardScreen(ScreenKeyboard& keyboard);

}  // namespace forecourt
