#pragma once

namespace forecourt {

class Camera;
class Node;

/// Makes the built town work: its buses, lights, people and sounds, and the net under it.
void AddTownLife(Node& town, Camera& camera);

}  // namespace forecourt
