#pragma once

namespace forecourt {

class Node;

/// Gives the car lift's named nodes what they do: platforms that rise a storey with a car on them, rays that look
/// for a ceiling over them, the room under them that stops a descent, and the up and down buttons on its post.
void RigElevator(Node& part);

}  // namespace forecourt
