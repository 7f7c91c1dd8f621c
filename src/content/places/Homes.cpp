/*
 * Fills the plots around the ring road with houses and a few larger buildings. BuildHomes finds
 * each street front from the plan's road lines and the setback and turns a site to face it; Homes
 * cuts that front into plots, and Home fits house, path, garage or tree into one. In a plot z is 0
 * at the street and falls towards the back, and x runs along the street. Choices are drawn with
 * Luck on the garden's site under different numbers, so a new choice should take a number not yet
 * in use.
 */
#include "content/places/Homes.h"

#include "content/models/props/Buildings.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Landmarks.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/TownPlan.h"

namespace forecourt {
namespace {

using namespace plan;
using namespace props;

/// The front of a garden from `from` to `to` in x, of the kind that the garden's owner likes.
void Frontage(const Site& garden, float from, float to) {
    constexpr float z = -.5f;
    // Home calls this for both sides of the gate with the same garden and so the same number,
    // which keeps the two stretches alike. A taste of .5, for instance, gives hedges.
    const float taste = garden.Luck(11);
    if (taste < .4f) return PicketFence(garden, {from, z}, {to, z});
    if (taste < .7f) return Hedge(garden, {from, z}, {to, z}, .9f);
    GardenWall(garden, {from, z}, {to, z}, .7f);
}

/// A house in its garden, with a garage or a tree beside it.
void Home(const Site& garden, Vec2 size) {
    constexpr float gate = .8f, frontGarden = 4.2f;
    const HouseStyle style = HouseStyle::ByChance(garden);
    // The house is pushed to the right of its plot, 1.4 from the edge, to free a strip on the
    // left. On a plot 16 wide, a house of 8 has its door at 8 - 1.4 - 4 = 2.6 and its left wall at
    // -1.4, which leaves the strip from -8 to -1.4.
    const float half = size.x / 2, door = half - 1.4f - style.width / 2, side = door - style.width / 2;
    House(garden.At({door, 0, -frontGarden}), style);
    garden.Ground({door - .65f, -frontGarden}, {door + .65f, 0}, Footing::Paving, palette::sandstone);
    Frontage(garden, door + gate, half);
    FloweringBush(garden.At({door + 2.6f, 0, 1 - frontGarden}), .65f);
    FlowerBed(garden.At({door - 2.4f, 0, .7f - frontGarden}), {2.2f, .9f});
    if (garden.Luck(12) < .45f) {
        // In that example the garage stands at -3.4 with a drive from -5 to -1.8, and the fence
        // fills the front from -1.7 to the gate at 1.8. Left of the drive the front stays open.
        const float x = side - 2;
        Garage(garden.At({x, 0, -frontGarden - 1.5f}), style.wall, style.accent);
        garden.Ground({x - 1.6f, -frontGarden - 1.5f}, {x + 1.6f, 0}, Footing::Gravel, palette::gravel);
        Frontage(garden, x + 1.7f, door - gate);
        WheelieBin(garden.At({x + 2.2f, 0, -2.2f}, -90));
    } else {
        Frontage(garden, -half, door - gate);
        constexpr std::array kinds{TreeKind::Oak, TreeKind::Lime, TreeKind::Cherry, TreeKind::Birch, TreeKind::Maple};
        // Tree and shed share the middle of the free strip, -4.7 in the example, one at the front
        // and one near the back hedge.
        Tree(garden.At({(side - half) / 2, 0, -3}), garden.Pick(kinds, 13), .95f);
        Shed(garden.At({(side - half) / 2, 0, 3.2f - size.y}), garden.Pick(palette::accents, 14));
    }
    // A plot fences its left edge alone; the right one is closed by the next plot's fence, so
    // drawing both would double them along a row.
    RailFence(garden, {-half, -1}, {-half, .5f - size.y});
    Hedge(garden, {-half, .6f - size.y}, {half, .6f - size.y}, 1.5f);
}

/// Homes side by side, `length` in all, centred on the site and facing its street.
void Homes(const Site& site, float length, float depth) {
    constexpr float widest = 17;
    // The ends of a stretch become the plot's middle and width, so neighbouring plots meet without
    // a gap.
    Divide(-length / 2, length / 2, widest,
           [&](float from, float to) { Home(site.At({(from + to) / 2, 0, 0}), {to - from, depth}); });
}

void Copse(const Site& town, std::initializer_list<Vec2> spots) {
    for (Vec2 spot : spots) {
        const Site tree = town.At(OnGround(spot));
        AnyTree(tree, 1.35f);
        // Turning first and moving afterwards puts the bush 2 from the trunk in a direction that
        // differs by chance.
        Bush(tree.At({}, tree.Luck(4) * 360).At({0, 0, 2}), 1);
        Weeds(tree, Vec2(-3), Vec2(3), 4);
    }
}

void HighStreetShops(const Site& site) {
    site.Ground({-20.5f, -1}, {20.5f, 0}, Footing::Paving, palette::paving.Shaded(.93f));
    Terrace(site.At({0, 0, -.3f}), 38.5f, {"DINER", "INSURANCE", "HARDWARE", "RECORDS", "PARTS"});
}

void Hotel(const Site& site) {
    site.Ground({-14, -3.5f}, {14, 0}, Footing::Paving, palette::paving.Shaded(.93f));
    const HouseStyle wing{.width = 8,
                          .depth = 9,
                          .wall = palette::walls[3],
                          .accent = palette::red,
                          .hasShutters = true,
                          .hasFlowers = true};
    // The hall starts as a copy, so depth, accent, shutters and flowers follow the wings unless
    // set here. The widths fit together: the hall ends at 5, and a wing of 8 centred on 9 reaches
    // from 5 to 13.
    HouseStyle hall = wing;
    hall.width = 10;
    hall.floors = 3;
    hall.wall = palette::walls[5];
    hall.roof = RoofKind::GableToStreet;
    hall.shop = "GRAND HOTEL";
    House(site.At({0, 0, -2.5f}), hall);
    for (float side : {-1, 1}) {
        House(site.At({side * 9, 0, -3.3f}), wing);
        PottedPlant(site.At({side * 5.6f, 0, -2.4f}), 1.3f);
        FlagPole(site.At({side * 13, 0, -.8f}), side < 0 ? palette::yellow : palette::red);
    }
}

void Waterworks(const Site& site) {
    constexpr float half = 6;
    site.Ground(Vec2(-half), Vec2(half), Footing::Gravel, palette::gravel);
    WaterTower(site);
    Shed(site.At({0, 0, 1.2f}), palette::brick);
    Barrel(site.At({2, 0, .6f}));
    // One side is drawn at z 6 and turned four times, which closes the square with no gate in it.
    // The weeds grow outside the fence.
    for (float yaw : {0, 90, 180, 270}) {
        WireFence(site.At({}, yaw), {-half, half}, {half, half});
        Weeds(site.At({}, yaw), {-half, half}, {half, half + 3}, 8);
    }
}

void Churchyard(const Site& site) {
    site.Ground({-1.5f, -6}, {1.5f, 0}, Footing::Gravel, palette::gravel);
    Church(site.At({0, 0, -6}));
    // The path ends at 1.5, the posts stand at 1.9 and the walls begin at 2.2, so the way in stays
    // free between them.
    for (float side : {-1, 1}) {
        GardenWall(site, {side * 2.2f, -.6f}, {side * 7, -.6f}, .8f, palette::stone);
        GatePost(site.At({side * 1.9f, 0, -.6f}), 1.3f);
        Tree(site.At({side * 5.3f, 0, -5}), TreeKind::Poplar, 1.1f);
        FlowerBed(site.At({side * 2.4f, 0, -3.4f}), {1.1f, 3.4f});
    }
}

}  // namespace

void BuildHomes(const Site& town) {
    const Site site = town.Part("homes");
    // Inside the ring road
    Homes(site.At({-1, 0, southRoad + setback}, south), 64, 15.5f);
    // The length runs along the street, here in z: 33 centred on 4 covers -12.5 to 20.5.
    Homes(site.At({westRoad + setback, 0, 4}, west), 33, 13.8f);
    Homes(site.At({97, 0, southRoad + setback}, south), 96, 18);
    Homes(site.At({eastRoad - setback, 0, -2}, east), 31, 16);
    Homes(site.At({97, 0, northRoad - setback}, north), 96, 15.5f);
    HighStreetShops(site.At({131, 0, highStreet - setback}, north));
    Waterworks(site.At({122, 0, -4}));
    Copse(site, {{-37, -25},
                 {-33, -17},
                 {149, -24},
                 {149, 90},
                 {52, -14},
                 {68, -14},
                 {90, -14},
                 {105, -14},
                 {114, 9},
                 {131, 8}});

    // Outside it
    Hotel(site.At({eastRoad + setback, 0, highStreet - 1}, west));
    Churchyard(site.At({middleRoad + 1, 0, northRoad + setback}, south));
    // Outside the ring the sign of the setback and the facing are both reversed. The row inside
    // southRoad stands at + setback facing south and this one at - setback facing north, so the
    // two look at each other across the road. Changing one of the pair alone would turn the
    // houses' backs to the street.
    Homes(site.At({70, 0, southRoad - setback}, north), 17, 18);
    Homes(site.At({138, 0, southRoad - setback}, north), 33, 18);
    // This row covers z -32 to 16 and the next one 62.5 to 95.5, with the stretch between them
    // left open.
    Homes(site.At({westRoad - setback, 0, -8}, east), 48, 18);
    Homes(site.At({westRoad - setback, 0, 79}, east), 33, 18);
    Copse(site, {{-62, -42},
                 {-50, -58},
                 {-63, -58},
                 {51, -63},
                 {160, -58},
                 {174, -42},
                 {176, -57},
                 {160, 122},
                 {175, 106},
                 {177, 121},
                 {-46, 121},
                 {-63, 105},
                 {-64, 121},
                 {186, 24},
                 {188, 39}});
}

}  // namespace forecourt
