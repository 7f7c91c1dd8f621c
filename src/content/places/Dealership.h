#pragma once

namespace forecourt {

class Site;

/// The player's office on its lot, with the tow yard and the land to grow into.
void BuildDealership(const Site& site);

}  // namespace forecourt
