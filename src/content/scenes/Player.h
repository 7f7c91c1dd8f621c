#pragma once

namespace forecourt {

class Camera;
class Node;

/// The camera that the screen shows. It takes the view of whichever virtual camera is foremost.
Camera& AddMainCamera(Node& root);
/// The player on foot. Its node is at its feet.
Node& AddWalker(Node& root);

}  // namespace forecourt
