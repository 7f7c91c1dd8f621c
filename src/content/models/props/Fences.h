#pragma once

#include "content/models/Site.h"

/// Each runs between two (x, z) points of its site, and is solid.
namespace forecourt::props {

void PicketFence(const Site& site, Vec2 from, Vec2 to, Color color = palette::trim);
/// Posts and two rails, as round a field.
void RailFence(const Site& site, Vec2 from, Vec2 to);
/// Upright boards or sheets that nobody sees through, each a little off `color`.
void BoardFence(const Site& site, Vec2 from, Vec2 to, float height = 1.9f, Color color = palette::plank);
/// Wire mesh between steel posts.
void WireFence(const Site& site, Vec2 from, Vec2 to, float height = 2);
void Railing(const Site& site, Vec2 from, Vec2 to, Color color = palette::iron);
/// Masonry under a coping.
void GardenWall(const Site& site, Vec2 from, Vec2 to, float height = .8f, Color color = palette::brick);
/// A pillar with a ball on top, for the end of a wall or the side of a gate.
void GatePost(const Site& site, float height = 1.5f, Color color = palette::sandstone);

}  // namespace forecourt::props
