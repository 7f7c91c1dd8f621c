#pragma once

namespace forecourt {

class Site;

/// The pump under its canopy, the kiosk, and the stand of the truck that goes to the tracks.
void BuildFuelStation(const Site& site);

}  // namespace forecourt
