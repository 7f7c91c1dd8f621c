#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Widget.h"

namespace forecourt {

class GamePadIcons;

/// The pictures of both families of pads, drawn by the canvas.
std::shared_ptr<const GamePadIcons> DrawnGamePadIcons();

/// Where a prompt draws a pad's picture: an `Element` named "pad button".
Widget PadPicture(float size = 48);
/// The key of an action, "Map/Action", or the pad's button for it: an `InputDisplayer`. Its key is named "key".
Widget KeyPrompt(std::string action);
/// The same, with what the action does beside it, a text key: an `InputKeyDisplayer`.
Widget KeyHint(std::string action, std::string description);

}  // namespace forecourt
