#pragma once

#include <string_view>

#include "content/models/Site.h"

/// Whole buildings that nobody enters. Each stands behind its site, with the middle of its front on it.
namespace forecourt::props {

enum class RoofKind { EavesToStreet, GableToStreet, Hip };

struct HouseStyle {
    float width = 7.6f, depth = 8;
    int floors = 2;
    Color wall = palette::walls[0], tiles = palette::roofs[0], accent = palette::teal;
    RoofKind roof = RoofKind::EavesToStreet;
    bool hasShutters = false, hasFlowers = false, hasPorch = false;
    /// Where a neighbour stands against a side, it has no windows.
    bool isFreeAtPlusX = true, isFreeAtMinusX = true;
    /// With a name, the ground floor is a shop.
    std::string_view shop;

    /// A detached house that is always the same for the same spot.
    static HouseStyle ByChance(const Site& site);
    float EavesHeight() const;
};

void House(const Site& site, const HouseStyle& style);
/// Houses wall to wall, `length` along x and centred on the site: one for each name, from the left of one who looks at
/// them. An empty name is a dwelling.
void Terrace(const Site& site, float length, const std::vector<std::string_view>& shops, float depth = 9);
void Shed(const Site& site, Color color = palette::plank, Vec2 size = {2.6f, 2.2f});
/// A garage for one car, 3.8 m by 6 m.
void Garage(const Site& site, Color wall, Color door);

}  // namespace forecourt::props
