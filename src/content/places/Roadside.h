#pragma once

namespace forecourt {

class Site;

/// Stands the lamps, signposts, billboards and bus shelters along the streets. Each shelter is a node named
/// "bus stop N", by its travel point number, with a child "arrival" on the pavement before it.
void BuildRoadside(const Site& town);

}  // namespace forecourt
