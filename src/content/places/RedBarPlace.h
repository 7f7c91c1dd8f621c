#pragma once

namespace forecourt {

class Site;

/// The Red Bar with its card table and back room, and the alley of the black market.
void BuildRedBarPlace(const Site& site);

}  // namespace forecourt
