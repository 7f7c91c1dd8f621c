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
/// Each is 0.6 m deep, and the last two stand in line with a `Counter`.
void Wardrobe(const Site& site, float width, Color color = palette::plank);
void Cooker(const Site& site);
void SinkUnit(const Site& site, float width, Color color);
void Rug(const Site& site, Vec2 size, Color color);
void HousePlant(const Site& site, float size = 1);
void FloorLamp(const Site& site);
/// Hangs from the site.
void PendantLamp(const Site& site, Color shade = palette::green, float drop = .5f);
/// On a wall, centred on the site.
void Sconce(const Site& site);
void Poster(const Site& site, Vec2 size, Color ground, std::string_view word);
void Painting(const Site& site, Vec2 size);

/// Its lower edge is on the site.
void WallCupboards(const Site& site, float width, Color color);
/// A board with jars and books, on a wall where the site is.
void WallShelf(const Site& site, float width);
/// Coats on a row of pegs, on a wall where the site is.
void CoatPegs(const Site& site);
// On a table.
void TableLamp(const Site& site, Color base = palette::teal);
void FruitBowl(const Site& site);
void Vase(const Site& site, Color color = palette::teal);
void Books(const Site& site);
void Plate(const Site& site);
void Mug(const Site& site, Color color = palette::red);
void Bottle(const Site& site, Color color = palette::green);
void Television(const Site& site, float width = .9f);

}  // namespace forecourt::props
