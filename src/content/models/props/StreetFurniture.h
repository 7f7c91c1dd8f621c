#pragma once

#include "content/models/Site.h"

namespace forecourt::props {

/// Its head hangs 1 m out towards +z.
void StreetLamp(const Site& site);
/// A lantern on a short post, for squares and gardens.
void Lantern(const Site& site);
/// A mast with two lamps that light a yard towards +z.
void Floodlight(const Site& site, float height = 6.5f);
/// Hangs on a wall where the site is.
void WallLamp(const Site& site);
/// Its seat is 0.45 m high.
void Bench(const Site& site);
void LitterBin(const Site& site);
void Hydrant(const Site& site);
void Bollard(const Site& site, Color color = palette::iron);
void PostBox(const Site& site);
void PhoneBox(const Site& site);
/// A table with two chairs under a parasol.
void CafeTable(const Site& site, Color parasol = palette::red);
/// Flags and bulbs on a sagging line.
void Bunting(const Site& site, Vec3 from, Vec3 to);
/// A plain pole, to hang bunting from.
void Pole(const Site& site, float height, Color color = palette::trim);
void FlagPole(const Site& site, Color flag, float height = 7);
/// 3.6 m wide; its back wall stands 1.3 m behind the site.
void BusShelter(const Site& site, std::string_view stopName);

}  // namespace forecourt::props
