#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DecorationPanel;
class SignPanel;

/// The side panel over the room being furnished: the areas, the rooms with their parts, a part's variants or the
/// sign editor, and the market.
Widget DecorationScreen(DecorationPanel& panel);
/// Renames and restyles the office's sign, which shows each change at once; the button pays for it.
Widget SignEditor(SignPanel& editor);

}  // namespace forecourt
