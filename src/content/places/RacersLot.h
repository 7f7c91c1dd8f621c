#pragma once

namespace forecourt {

class Site;

/// Where the street racers meet.
void BuildRacersLot(const Site& site);

}  // namespace forecourt
