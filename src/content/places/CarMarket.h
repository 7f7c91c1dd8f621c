#pragma once

namespace forecourt {

class Site;

/// The weekly car market: rows of bays under bunting, behind a gate.
void BuildCarMarket(const Site& site);

}  // namespace forecourt
