/*
 * Lays out a row of plots whose front edge is z = 0 and which run back towards negative z.
 * BuildNeighbourhood gives each home and drive a site in the middle of its strip, and the helpers
 * measure from there, so a strip moves by its x alone. The strips are spaced by hand: a new width
 * has to be matched in the neighbours' x and in the hedges between them.
 */
#include "content/places/Neighbourhood.h"

#include <fmt/core.h>

#include "content/models/props/Buildings.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt {
namespace {

constexpr float houseFront = -8, driveWidth = 5.6f, backFence = -33.5f;

/// Rows of cabbages in a bed of soil.
void VegetablePatch(const Site& site) {
    constexpr Vec2 half{1.4f, 1.1f};
    MeshBuilder& pen = site.Fine().Ink(palette::plank).Box(OnGround(-half), OnGround(half, .2f), .8f);
    // The soil is inset by .08 all round, which leaves a plank rim, and lies at .21 because a
    // sheet level with the box's top at .2 would flicker against it.
    pen.Ink(palette::soil).Flat(.08f - half, half - .08f, .21f);
    Spread(-half.y, half.y, .7f, [&](float z) {
        pen.Ink(site.Pick(palette::leaves, z));
        Spread(-half.x, half.x, .55f, [&](float x) { pen.Lump({x, .3f, z}, {.22f, .18f, .22f}, 1); });
    });
    site.Shade({}, half, .4f);
}

/// Behind a house, whose back wall is the site.
void BackGarden(const Site& site, float half, Color accent) {
    props::Decking(site, {-2.6f, 0}, {2.6f, 2.8f});
    props::CafeTable(site.At({1, 0, 1.6f}), accent);
    props::PottedPlant(site.At({-2.1f, 0, .5f}));
    VegetablePatch(site.At({half - 2, 0, 8.5f}));
    props::FloweringBush(site.At({1 - half, 0, 8}), .9f);
    props::Weeds(site, {-half, 4}, {half, 16}, 12);
}

/// A house behind its front garden, on a strip of that width.
void Home(const Site& site, float width, props::HouseStyle style, props::TreeKind tree) {
    const float half = width / 2;
    // Keeps .3 free on either side of the house: on a strip of 7 it is at most 6.4 wide, while a
    // house of 9.4 on a strip of 10.6 is under the limit of 10 and stays as it is.
    style.width = std::min(style.width, width - .6f);
    props::House(site.At({0, 0, houseFront}), style);
    site.Ground({-.8f, houseFront}, {.8f, -2.2f}, Footing::Paving, palette::paving);
    for (const float side : {-1.f, 1.f}) {
        props::PicketFence(site, {side * .9f, -2.2f}, {side * half, -2.2f});
        // Each bed is centred midway between x = 1, just off the path, and the edge of the strip:
        // a half of 3.5 puts it at 2.25.
        props::FlowerBed(site.At({side * (half + 1) / 2, 0, houseFront + 1.2f}), {half - 1.8f, 1.1f});
    }
    props::FloweringBush(site.At({half - 1, 0, -3.6f}));
    props::Tree(site.At({-half + 1.2f, 0, -4.2f}), tree, .75f);
    // The half turn makes the garden's z grow away from the house, and its x run against the
    // home's.
    BackGarden(site.At({0, 0, houseFront - style.depth}, 180), half, style.accent);
    props::AnyTree(site.At({1.5f, 0, -27}), 1.3f);
    props::Shed(site.At({-half + 2, 0, -29}), site.Pick(palette::walls));
}

void Drive(const Site& site, int seller, Color wall, Color door) {
    constexpr float garageFront = -12;
    site.Ground({-driveWidth / 2, garageFront}, {driveWidth / 2, 0}, Footing::Paving, palette::concrete);
    props::Garage(site.At({0, 0, garageFront}), wall, door);
    props::WheelieBin(site.At({2.35f, 0, garageFront - .6f}));
    props::OilStain(site.At({.3f, 0, -7}), .5f);
    // The number becomes part of the point's name, so the calls below make "seller spot 9" to
    // "seller spot 11".
    site.Point(fmt::format("seller spot {}", seller), {-.6f, 0, -4.5f});
}

void WashingLine(const Site& site) {
    for (const float x : {-2.6f, 2.6f}) props::Pole(site.At({x, 0, 0}), 2.1f);
    MeshBuilder& pen = site.Detail().Ink(palette::trim).Tube({-2.6f, 2, 0}, {2.6f, 2, 0}, .012f, .012f, 3);
    Spread(-2.3f, 2.3f, 1.1f, [&](float x) {
        // Luck moves only the lower hem; the upper edge stays at 2, where the line hangs.
        pen.Ink(site.Pick(palette::flowers, x)).Box({x - .4f, 1.1f + site.Luck(x) * .3f, -.01f}, {x + .4f, 2, .01f});
    });
}

}  // namespace

void BuildNeighbourhood(const Site& site) {
    using enum props::RoofKind;
    using enum props::TreeKind;
    const auto& walls = palette::walls;
    Home(site.At({-32.4f, 0, 0}), 7,
         {.wall = walls[2], .accent = palette::navy, .roof = GableToStreet, .hasShutters = true}, Birch);
    Home(site.At({-17.6f, 0, 0}), 10.6f,
         {.width = 9.4f,
          .wall = walls[0],
          .tiles = palette::roofs[1],
          .accent = palette::red,
          .hasFlowers = true,
          .hasPorch = true},
         Cherry);
    Home(site.At({-5.4f, 0, 0}), 12,
         {.width = 9,
          .wall = walls[5],
          .tiles = palette::roofs[2],
          .accent = palette::green,
          .roof = Hip,
          .hasShutters = true},
         Maple);
    Home(site.At({32.4f, 0, 0}), 7,
         {.wall = walls[4], .accent = palette::yellow, .roof = GableToStreet, .hasFlowers = true}, Lime);
    Drive(site.At({-26, 0, 0}), 9, walls[3], palette::navy);
    Drive(site.At({4, 0, 0}), 10, walls[5], palette::green);
    Drive(site.At({26, 0, 0}), 11, walls[4], palette::trim);

    WashingLine(site.At({-17, 0, -21}));
    WashingLine(site.At({-4, 0, -22}, 15));
    // The hedges stand in the gaps between strips: -11.8 lies between a home that ends at -12.3
    // and one that begins at -11.4.
    for (const float x : {-28.6f, -11.8f, 1.f}) props::Hedge(site, {x, -19}, {x, backFence}, 1.4f);
    props::BoardFence(site, {-36, backFence}, {36, backFence});
    props::SandwichBoard(site.At({-22.4f, 0, -1}, 20), {"CAR", "FOR SALE"});
}

}  // namespace forecourt
