#pragma once

namespace forecourt {

class Node;

/// What drives the car that the player sits in, and the cameras that film it: from the bonnet, chasing it, and
/// circling it, in the order the camera key goes round them.
void AddCarManager(Node& root);

}  // namespace forecourt
