#pragma once

#include "content/models/Site.h"

/// What stands in rooms, under room light. Each is centred on its site and faces +z; the larger ones are solid.
namespace forecourt::props {

/// A box under room light, darker towards its foot.
void IndoorBox(const Site& site, Vec3 from, Vec3 to, Color color);

void Table(const Site& site, Vec2 size, Color color = palette::plank, float height = .75f);
/// Its seat is 0.45 m high.
void Chair(const Site& site, Color color = palette::red);
void Stool(const Site& site, Color color = palette::red);
void Sofa(const Site& site, float width, Color color);
/// Cupboards under a worktop, 0.6 m deep.
void Counter(const Site& site, float width, Color color, float height = .92f);
/// Full of books, tins and boxes, 0.35 m deep.
void Shelves(const Site& site, float width, float height = 1.9f, Color color = palette::wood);
void Fridge(const Site& site);
void Rug(const Site& site, Vec2 size, Color color);
void FloorLamp(const Site& site);
/// Hangs from the site.
void PendantLamp(const Site& site, Color shade = palette::green, float drop = .5f);
/// On a wall, centred on the site.
void Poster(const Site& site, Vec2 size, Color ground, std::string_view word);
void Painting(const Site& site, Vec2 size);

// On a table.
void Mug(const Site& site, Color color = palette::red);
void Bottle(const Site& site, Color color = palette::green);
void Television(const Site& site, float width = .9f);

}  // namespace forecourt::props
