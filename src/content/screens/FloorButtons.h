#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class FloorsButtonManager;

/// The fold-out of edit mode at the right edge of the screen: a button with an eye for each floor, to hide it and
/// build inside the one below, and hide-all and show-all. It shows while the office is being built.
Widget FloorButtonsScreen(FloorsButtonManager& manager);

}  // namespace forecourt
