#pragma once

namespace forecourt {

class Site;

/// Family houses, on whose drives the street sellers wait. The house for sale stands among them.
void BuildNeighbourhood(const Site& site);

}  // namespace forecourt
