#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class PaintPanel;

/// The paint booth's side panel: a new colour for the whole car, the patched panels, and the polish.
Widget PaintScreen(PaintPanel& panel);

}  // namespace forecourt
