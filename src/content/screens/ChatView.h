#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DialoguePanel;

/// The bubbles of a trade talk, in a column that keeps the newest line in sight: the player's at the left in teal,
/// the other party's at the right. Money in a line is bold and yellow.
Widget ChatView(DialoguePanel& panel);

}  // namespace forecourt
