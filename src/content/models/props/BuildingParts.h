#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/models/Site.h"

namespace forecourt::props {

// On a wall: the site lies in the wall's outer face, at the middle of the part's lower edge.

struct WindowStyle {
    Vec2 size{.9f, 1.4f};
    std::optional<Color> shutters;
    bool hasFlowers = false;
    /// The chance that it is lit at night.
    float litChance = .65f;
};
void Window(const Site& site, const WindowStyle& style = {});
/// One that never opens, with its frame and step.
void Door(const Site& site, Color color);
/// A closed, slatted door for vehicles.
void GarageDoor(const Site& site, Vec2 size, Color color);
/// Striped. The site is where it meets the wall.
void Awning(const Site& site, float width, Color color, float reach = 1.2f);
/// A display window, a door, an awning and the shop's name, 3.8 m high.
void ShopFront(const Site& site, float width, std::string_view name, Color accent);

// On top: the site is the middle of the walls' upper edge, and `size` is what the walls enclose in x and z.

struct RoofStyle {
    Color tiles = palette::roofs[0];
    /// The colour of the gable ends.
    Color wall = palette::cream;
    float rise = 2.6f, overhang = .45f;
};
/// Its ridge runs along x.
void GableRoof(const Site& site, Vec2 size, const RoofStyle& style);
void HipRoof(const Site& site, Vec2 size, const RoofStyle& style);
/// A slab behind a fascia of the given height.
void FlatRoof(const Site& site, Vec2 size, Color fascia, float height = .7f, float overhang = .4f);
void Chimney(const Site& site, float height);

// Walls to walk between

/// A hole in a wall. With a `sill` above 0 it is a window: glazed, framed and solid.
struct Opening {
    float x = 0, width = 1.4f;
    float sill = 0, top = 2.3f;
    /// With a room on both sides.
    bool isInner = false;
};
struct WallStyle {
    Color outside = palette::cream, inside = Rgb(0xf0d9b0);
    float height = 3.2f, thickness = .2f;
    /// Panelling up to the height of a window sill, inside.
    std::optional<Color> wainscot;
    /// At every window, inside.
    std::optional<Color> curtains;
};
/// Runs from -length / 2 to length / 2 in x, with its outer face at z = 0 and its inner face under room light.
void OpenWall(const Site& site, float length, const WallStyle& style, std::vector<Opening> openings = {});

struct RoomStyle {
    WallStyle walls;
    Color floor = palette::plank, ceiling = palette::cream;
    /// `Wood` is laid in boards, and `Tile` in squares.
    Footing footing = Footing::Wood;
    /// Each wall's openings are given in its own frame: from its middle, with +x to the left of one who stands
    /// outside. `plusX` is the wall at the room's +x side.
    std::vector<Opening> front, back, plusX, minusX;
};
inline constexpr float roomFloorHeight = .03f;
/// Squares in two colours on a room's floor, between two (x, z) corners.
void FloorTiles(const Site& site, Vec2 from, Vec2 to, Color light, Color dark, float tile = .6f);
/// Four walls, a floor and a ceiling, from -size.x / 2 to size.x / 2 and from -size.y to 0. It still needs a roof.
void Room(const Site& site, Vec2 size, const RoomStyle& style);

}  // namespace forecourt::props
