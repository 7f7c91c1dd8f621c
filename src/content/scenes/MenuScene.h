#pragma once

namespace forecourt {

class Node;

/// The main menu, with the dealership behind it.
void BuildMenuScene(Node& root);

}  // namespace forecourt
