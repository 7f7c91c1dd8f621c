#pragma once

#include "content/models/Site.h"

/// What stands about in yards. Each is centred on its site, and solid unless it lies flat.
namespace forecourt::props {

void Crate(const Site& site, float size = .8f);
void Barrel(const Site& site, Color color = palette::teal);
void TyreStack(const Site& site, int count = 3);
void TrafficCone(const Site& site);
void Pallet(const Site& site);
/// 1.9 m along x.
void Dumpster(const Site& site, Color color = palette::green);
void WheelieBin(const Site& site, Color color = palette::green);
/// A striped board on trestles, 2 m along x.
void RoadBarrier(const Site& site);
void HayBale(const Site& site);
void LogPile(const Site& site);
/// Rain water in a rim of mud.
void Puddle(const Site& site, float radius);
/// A dark stain on the ground.
void OilStain(const Site& site, float radius = .7f);

// Strewn or laid between two (x, z) corners.

void Pebbles(const Site& site, Vec2 from, Vec2 to, int count);
/// Cracks and stains on asphalt of that colour, so that it looks driven on.
void Wear(const Site& site, Vec2 from, Vec2 to, Color asphalt);
/// Boards along x, to walk on.
void Decking(const Site& site, Vec2 from, Vec2 to);

}  // namespace forecourt::props
