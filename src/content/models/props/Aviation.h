#pragma once

#include <string_view>

#include "content/models/Site.h"

/// What stands about an airfield. Buildings stand behind their site; the rest is centred on it.
namespace forecourt::props {

/// A hangar under a round roof, `size` wide (x) and deep (z), its doors open on a dark hall.
void Hangar(const Site& site, Vec2 size, Color color, std::string_view word);
/// A tower with a glazed cab on top and an office at its foot.
void ControlTower(const Site& site);
/// A small high-winged plane that points to +z.
void LightPlane(const Site& site, Color color);
/// A striped sock on a mast that blows towards +z.
void Windsock(const Site& site);

}  // namespace forecourt::props
