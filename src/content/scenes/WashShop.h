#pragma once

namespace forecourt {

class Node;

/// Puts the wash bay to work and gives the sponge and the pressure washer in the walker's hands their cleaning, with
/// the screens of both.
void AddWashShop(Node& root);

}  // namespace forecourt
