#pragma once

namespace forecourt {

class Node;

/// The cameras that the town carries besides the player's and the cars': the office's security camera, which turns
/// after the player and shows the room on the monitor beneath it, and the main camera's watch on its blends.
void AddSceneCameras(Node& root, Node& town);

}  // namespace forecourt
