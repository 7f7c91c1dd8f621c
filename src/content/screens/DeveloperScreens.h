#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DevConsole;
class DevPanel;

/// Experience, skill points and cash by the numbers typed in.
Widget DevScreen(DevPanel& panel);
/// The strip of makers' shortcuts along the top of the screen.
Widget DevConsoleScreen(DevConsole& console);

}  // namespace forecourt
