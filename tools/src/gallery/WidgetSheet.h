#pragma once

namespace forecourt {

class Node;

/// Puts a canvas under `parent` that shows every part of the theme, and text in every script that the game speaks.
void MountWidgetSheet(Node& parent);

}  // namespace forecourt
