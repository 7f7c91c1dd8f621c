#pragma once

namespace forecourt {

class Node;

/// The office's tow slots and the fuel pump, with the pump's panel on the interface.
void AddTowingAndFuel(Node& root, Node& town);

}  // namespace forecourt
