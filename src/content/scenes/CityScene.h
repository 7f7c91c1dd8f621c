#pragma once

namespace forecourt {

class Node;

/// The town with the player, the managers and the interface in it.
void BuildCityScene(Node& root);

}  // namespace forecourt
