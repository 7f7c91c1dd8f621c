#pragma once

namespace forecourt {

class Site;

/// The shipping container that is the player's first home, and its yard.
void BuildContainer(const Site& site);

}  // namespace forecourt
