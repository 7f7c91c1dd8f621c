/*
 * Builds a farm with its yard, crop fields and sheep pastures from simple shapes and shared props.
 * BuildFarm opens one named part and passes each helper a Site; the yard and pastures get one
 * moved into place, so their code works in local coordinates, while fields take their corners
 * directly. Variation comes from Luck and from positions, so no state passes between helpers.
 */
#include "content/places/Farm.h"

#include "content/models/props/BuildingParts.h"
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

using namespace props;

constexpr Color wheat = Rgb(0xdcb95a), lavender = Rgb(0x9a86c8), cabbage = Rgb(0x6fae52);

// The doors are at z = 0 and the barn runs back to z = -15: size.y is its length along z, not a
// height.
void Barn(const Site& site) {
    constexpr Vec2 size{11, 15};
    constexpr float height = 5.2f;
    constexpr Color boards = Rgb(0xb8412f);
    site.Block({-size.x / 2, 0, -size.y}, {size.x / 2, height, 0}, boards);
    // The roof is turned a quarter, so length and width are swapped to fit the walls below.
    GableRoof(site.At({0, height, -size.y / 2}, 90), {size.y, size.x}, {palette::roofs[1], boards, 4.2f, .6f});
    MeshBuilder& pen = site.FlatBody();
    // Each layer of the door stands .04 further out than the one beneath, at .04, .08 and .12, so
    // the faces don't fight for the same depth. Only the right half is described; Mirrored
    // supplies the left.
    pen.Ink(palette::trim).Wall({-2.4f, 0}, {2.4f, 4}, .04f).Mirrored([&] {
        pen.Ink(boards.Shaded(.8f)).Wall({.1f, .2f}, {2.2f, 3.8f}, .08f);
        pen.Ink(palette::trim)
            .Polygon({{.1f, .2f, .12f}, {.35f, .2f, .12f}, {2.2f, 3.8f, .12f}, {1.95f, 3.8f, .12f}}, axis::forward);
        pen.Wall({size.x / 2 - .25f, 0}, {size.x / 2, height}, .04f);
    });
    Window(site.At({0, 5.8f, 0}), {.size = {1.4f, 1.4f}, .litChance = 1});
    WallLamp(site.At({0, 4.5f, 0}));
    for (float yaw : {90, 270})
        Spread(-size.y / 2, size.y / 2, 5, [&](float x) {
            // The first At goes to the middle of the barn and turns to face a side; the second
            // slides along that side and moves out by half the width, 5.5, to reach the wall.
            Window(site.At({0, 0, -size.y / 2}, yaw).At({x, 2, size.x / 2}), {.size = {1.2f, 1}, .litChance = 0});
        });
}

void Silo(const Site& site) {
    constexpr float radius = 2.3f, height = 11;
    site.Body()
        .Ink(palette::concrete)
        .Tube({}, {0, height, 0}, radius, radius, 10)
        .Ink(palette::steel)
        .Ball({0, height, 0}, Vec3(radius + .1f), 8);
    // The hoops have 10 sides like the tube, so their facets line up and the .04 of extra radius
    // shows all round.
    MeshBuilder& hoops = site.FlatDetail().Ink(palette::stone);
    Spread(0, height, 2.6f,
           [&](float y) { hoops.Tube({0, y, 0}, {0, y + .15f, 0}, radius + .04f, radius + .04f, 10); });
    site.SolidPost({}, radius, height);
    site.Shade({}, Vec2(1), 2.6f);
}

void Sheep(const Site& site) {
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::trim).Lump({0, .62f, 0}, {.4f, .38f, .6f}, 2, -1, .8f);
    // The draw decides whether the head is up at .8 or down near the grass at .3.
    pen.Ink(palette::iron).Ball({0, site.Luck() < .5f ? .8f : .3f, .66f}, {.12f, .14f, .2f}, 4).Mirrored([&] {
        for (float z : {-.3f, .3f}) pen.Tube({.17f, 0, z}, {.17f, .4f, z}, .04f, .06f, 3);
    });
    site.SolidPost({}, .5f, 1);
    site.Shade({}, {.1f, .3f}, .8f);
}

/// Ridges of a crop on bare earth, running along z.
void Field(const Site& site, Vec2 from, Vec2 to, Color crop) {
    constexpr float rowWidth = 2.2f, height = .45f;
    site.Ground(from, to, Footing::Gravel, Lerp(palette::soil, crop, .45f));
    // A ridge is 1.6 wide at its foot, so rows about 2.2 apart leave some .6 of earth between
    // them.
    Spread(from.x, to.x, rowWidth, [&](float x) {
        MeshBuilder& pen = site.At({x, 0, 0}).FlatBody().Ink(crop.Shaded(.94f + .1f * site.Luck(x)));
        // Ridges stop .6 inside the ground, and the crest is .5 shorter again at either end, which
        // leaves room for the sloping end caps.
        const float back = from.y + .6f, front = to.y - .6f;
        pen.Mirrored([&] {
            pen.Polygon({{0, height, back + .5f}, {0, height, front - .5f}, {.8f, 0, front}, {.8f, 0, back}}, axis::up);
        });
        MeshBuilder& ends = site.At({x, 0, 0}).FlatDetail().Ink(crop.Shaded(.85f));
        ends.Polygon({{0, height, back + .5f}, {.8f, 0, back}, {-.8f, 0, back}}, axis::up);
        ends.Polygon({{0, height, front - .5f}, {.8f, 0, front}, {-.8f, 0, front}}, axis::up);
    });
}

void Farmyard(const Site& site) {
    site.Ground({-12, -11}, {10, 0}, Footing::Gravel, palette::gravel);
    Barn(site.At({0, 0, -11}));
    Silo(site.At({8.8f, 0, -15}));
    House(site.At({-12, 0, -8}, 90), {.wall = palette::walls[3],
                                      .accent = palette::green,
                                      .hasShutters = true,
                                      .hasFlowers = true,
                                      .hasPorch = true});
    // The two fences leave x from -4 to 4 open as the way into the yard.
    RailFence(site, {-28, -.5f}, {-4, -.5f});
    RailFence(site, {4, -.5f}, {14, -.5f});
    PoleSign(site.At({6.5f, 0, -1.4f}), {{"MILL FARM", "EGGS & HONEY"}, {3, 1.3f}, palette::green}, 1.3f);
    for (Vec3 spot : {Vec3(7.5f, 0, -8), Vec3(8, 0, -6), Vec3(-4.3f, 0, -9.6f)}) HayBale(site.At(spot, spot.z * 40));
    LogPile(site.At({-8, 0, -12}));
    Barrel(site.At({4, 0, -10.3f}));
    Tree(site.At({-24, 0, -5}), TreeKind::Oak, 1.7f);
    Tree(site.At({12.5f, 0, -5}), TreeKind::Maple, 1.2f);
    Windmill(site.At({-17, 0, -32}, 15));
}

void Pasture(const Site& site, Vec2 half) {
    for (float side : {-1, 1}) {
        RailFence(site, {-half.x, side * half.y}, {half.x, side * half.y});
        RailFence(site, {side * half.x, -half.y}, {side * half.x, half.y});
    }
    for (float i = 0; i < 7; ++i)
        Sheep(site.At(OnGround((Vec2(site.Luck(i), site.Luck(-i - 1)) * 2.f - 1.f) * (half - 2.f)), i * 70));
}

}  // namespace

void BuildFarm(const Site& town) {
    const Site site = town.Part("farm");
    // Only the yard follows the town plan; the fields and pastures below have fixed coordinates
    // and must be moved by hand.
    Farmyard(site.At({plan::westRoad - plan::setback, 0, plan::highStreet}, plan::east));
    Pasture(site.At({-88, 0, 0}), {12, 22});
    Field(site, {-100, 60}, {-77, 112}, wheat);
    Field(site, {-100, -80}, {-70, -36}, cabbage);
    Field(site, {-98, 128}, {-48, 158}, lavender);
    Field(site, {124, -94}, {170, -73}, wheat);
    Field(site, {184, -92}, {212, -38}, cabbage);
    Field(site, {184, 104}, {212, 158}, wheat);
    Pasture(site.At({63, 0, -83}), {13, 10});
    Spread(-90, -48, 8, [&](float x) { HayBale(site.At({x, 0, -88 + 4 * site.Luck(x)}, x * 31)); });
}

}  // namespace forecourt
