/*
 * Lays out the market square in its plot's own frame, where z is 0 at the street and falls towards
 * the town hall. BuildSquare paves the middle, rings it with shops, furnishes it round the
 * fountain and sets out the podiums for cars. The parts share the half width, the depth and the
 * fountain's place, so moving one of these shifts paving, shop fronts and bunting together. The
 * plot faces south, so +x here is west in the town.
 */
#include "content/places/Square.h"

#include <fmt/core.h>

#include "content/models/props/Buildings.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Landmarks.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/TownPlan.h"

namespace forecourt {
namespace {

using namespace props;

// The open square between the shop fronts, not the whole plot, which is 106 by 46 and also holds
// the terraces and the yards behind them.
constexpr float halfWidth = 27, depth = 36;
constexpr Vec3 fountain{0, 0, -19};

// Flat layers lie a few millimetres apart, from the ground at 0 through panels at .006 and joints
// at .009 to the fountain's rings at .013 and .017. Two layers at one height would fight over the
// same pixels.
void Paving(const Site& site) {
    constexpr float slab = 1.5f, joint = .02f, band = 9;
    site.Ground({-halfWidth - .3f, -depth - .3f}, {halfWidth + .3f, 0}, Footing::Paving, palette::paving.Shaded(.93f));
    // The square is 54 by 36, so bands of 9 fit exactly, six by four. The joints count on that, as
    // they step from a panel's corner up to the full band. Panels are inset by .25, which leaves
    // darker strips half a metre wide between them.
    Divide(-halfWidth, halfWidth, band, [&](float left, float right) {
        Divide(-depth, 0, band, [&](float back, float front) {
            site.FlatDetail()
                .Ink(palette::paving.Shaded(1.02f), Surface::Ground)
                .Flat({left + .25f, back + .25f}, {right - .25f, front - .25f}, .006f);
            MeshBuilder& joints = site.FlatFine().Ink(palette::paving.Shaded(.9f), Surface::Ground);
            // Stops short of the band's edge: joints fall at 1.5, 3, 4.5, 6 and 7.5.
            for (float step = slab; step < band; step += slab) {
                joints.Flat({left + step - joint, back}, {left + step + joint, front}, .009f);
                joints.Flat({left, back + step - joint}, {right, back + step + joint}, .009f);
            }
        });
    });
    MeshBuilder& rings = site.At(fountain).FlatDetail();
    rings.Ink(palette::terracotta, Surface::Ground).Disc({0, .013f, 0}, 7.6f, 24);
    rings.Ink(palette::sandstone, Surface::Ground).Disc({0, .017f, 0}, 7, 24);
}

/// A low round stage that a car can be driven off, ringed with light.
void Podium(const Site& site, std::string name, Color color) {
    constexpr float radius = 3, skirt = .55f, height = .14f;
    constexpr int sides = 20;
    MeshBuilder& pen = site.FlatDetail();
    pen.Ink(palette::kerb).Lathe({{radius + skirt, 0}, {radius, height}}, sides);
    pen.Ink(palette::neon, Surface::Lamp).Lathe({{radius, height}, {radius - .12f, height}}, sides);
    pen.Ink(color, Surface::Ground).Disc({0, height, 0}, radius - .12f, sides);
    pen.Ink(palette::cream, Surface::Ground);
    // Eight triangles, with their tips at 2.1 m, make a star just above the disc.
    Divide(0, 360, 45, [&](float from, float to) {
        const auto at = [](float yaw, float reach) { return Yaw(yaw) * Vec3(0, height + .008f, reach); };
        pen.Polygon({at(from, .7f), at((from + to) / 2, 2.1f), at(to, .7f)}, axis::up);
    });
    // The floor is the hull of two rings, one on the ground at 3.55 m and one on top at 3 m. It
    // therefore slopes like the drawn skirt, about 14 degrees, and a car can roll off it without a
    // step.
    HullShape stage;
    Spread(0, 360, 30, [&](float yaw) {
        stage.points.insert(stage.points.end(),
                            {Yaw(yaw) * Vec3(0, 0, radius + skirt), Yaw(yaw) * Vec3(0, height, radius)});
    });
    site.Floor(std::move(stage), Footing::Metal);
    site.LightPool({}, Vec2(1.5f), 3.5f, Rgb(0xa89878));
    // At the height of the stage, so that whatever is put at this point stands on it and not in
    // it.
    site.Point(std::move(name), {0, height, 0});
}

void CarsOnShow(const Site& site) {
    for (int i = 0; i < 3; ++i) {
        // Sides are -1, 0 and 1, giving yaws of -10, 20 and 50. Podiums are 7.1 m across with
        // their skirts, so 8.2 m between centres leaves 1.1 m of gap.
        const auto side = static_cast<float>(i - 1);
        Podium(site.At({side * 8.2f, 0, -5}, side * 30 + 20), fmt::format("super car {}", i), palette::red);
    }
    for (int i = 0; i < 4; ++i) {
        // Even numbers go to +x and odd ones to -x; 0 and 1 form the front pair, 2 and 3 the back
        // one. The numbers are part of the points' names, so a new order here would move the named
        // places.
        const float side = i % 2 ? -1 : 1;
        Podium(site.At({side * 15, 0, i < 2 ? -17.f : -27.f}, side * -55), fmt::format("reward platform {}", i),
               palette::navy);
    }
    FlowerBed(site.At({0, 0, -30.2f}), {4.2f, 1.4f});
    PoleSign(site.At({-8.2f, 0, -9.4f}), {{"SUPER CARS"}, {3.4f, .8f}, palette::red}, 2.5f);
    for (float side : {-1, 1})
        PoleSign(site.At({side * 19.5f, 0, -22}, side * -70), {{"PRIZE CARS"}, {3, .7f}, palette::navy}, 2.3f);
}

void Shops(const Site& site) {
    const float edge = plan::square.width / 2;
    TownHall(site.At({0, 0, -depth}));
    Terrace(site.At({18.1f, 0, -depth}), 22, {"FLOWERS", "BOOKS", "BANK"});
    Terrace(site.At({-18.1f, 0, -depth}), 22, {"POST", "TOYS", "BARBER"});
    Terrace(site.At({halfWidth, 0, -23}, -90), 22.5f, {"CAFE", "CRUMB & CO", "GELATO"});
    Terrace(site.At({-halfWidth, 0, -23}, 90), 22.5f, {"SHOES", "CHEMIST", "PIZZA"});
    Terrace(site.At({39, 0, -.3f}), 23, {"GROCER", "RADIO", "NEWS"});
    Terrace(site.At({-39, 0, -.3f}), 23, {"DELI", "CYCLES", "TAILOR"});
    Terrace(site.At({edge - .3f, 0, -28}, 90), 31, {"", "LAUNDRY", "", "KEYS"});
    Terrace(site.At({.3f - edge, 0, -28}, -90), 31, {"", "", "VET", ""});
    // Both boards hang on the outer ends of the front terraces: a centre at 39 and a width of 23
    // put the end at 50.5.
    SignBoard(site.At({50.5f, 3.6f, -4.9f}, 90),
              {{"MARKET", "SQUARE", "SHOPS", "& CAFES"}, {2.6f, 3.2f}, palette::navy});
    SignBoard(site.At({-50.5f, 3.6f, -4.9f}, -90), {{"DRINK", "FIZZ", "ICE", "COLD"}, {2.6f, 3.2f}, palette::red});
    for (float side : {-1, 1}) {
        Bench(site.At({side * 51.1f, 0, -4.9f}, side * 90));
        site.Ground({side * (halfWidth + .3f), -12.5f}, {side * edge, 0}, Footing::Paving,
                    palette::paving.Shaded(.93f));
        site.Ground({side * (edge - 1), -44}, {side * edge, -12.5f}, Footing::Paving, palette::paving.Shaded(.93f));
        AnyTree(site.At({side * 39.5f, 0, -24}), 1.3f);
        AnyTree(site.At({side * 35, 0, -40}), 1.5f);
        Dumpster(site.At({side * 39.5f, 0, -14}));
    }
}

void Furniture(const Site& site) {
    Fountain(site.At(fountain));
    for (float yaw : {55, 125, 235, 305}) {
        // The first turn picks the direction from the fountain, the second faces the seat back to
        // it. Planter and lantern are placed from the seat, so they turn with it.
        const Site seat = site.At(fountain, yaw).At({0, 0, 6.2f}, 180);
        Bench(seat);
        Planter(seat.At({1.9f, 0, .25f}, -16));
        Lantern(seat.At({-1.6f, 0, 0}));
    }
    for (float side : {-1, 1}) {
        for (float z : {-4.f, -32.f}) {
            const Site corner = site.At({side * 23.6f, 0, z});
            FlowerBed(corner, Vec2(2.2f));
            Tree(corner, z > -10 ? TreeKind::Lime : TreeKind::Cherry, 1.05f);
        }
        for (float z : {-11.f, -26.f}) Lantern(site.At({side * 22.6f, 0, z}));
        LitterBin(site.At({side * 22.6f, 0, -10}));
        FlagPole(site.At({side * 6, 0, -34}), side < 0 ? palette::teal : palette::red, 8);
        Bunting(site, {side * halfWidth, 6, -14}, {side * 2.1f, 11, -depth + .8f});
        // The poles carry the bunting across the street front, tied .1 m below their tops. Moving
        // a pole means moving the ends of the strings here and below.
        Pole(site.At({side * 12.2f, 0, -.8f}), 5.6f);
        Bunting(site, {side * 12.2f, 5.5f, -.8f}, {side * (halfWidth + .5f), 6, -.8f});
    }
    Bunting(site, {-12.2f, 5.5f, -.8f}, {12.2f, 5.5f, -.8f});
    for (float z : {-14.5f, -18.f, -22.f})
        CafeTable(site.At({23.3f, 0, z}, 90), z < -20 ? palette::teal : palette::red);
    for (float z : {-14.5f, -18.f}) CafeTable(site.At({-23.3f, 0, z}, 90), palette::green);
    SandwichBoard(site.At({25.2f, 0, -12}, 20), {"FRESH", "COFFEE", "$2"});
    PhoneBox(site.At({-25.5f, 0, -7.5f}, 90));
    PostBox(site.At({-9, 0, -35}));
}

}  // namespace

void BuildSquare(const Site& site) {
    Paving(site);
    Shops(site);
    Furniture(site);
    CarsOnShow(site);
}

}  // namespace forecourt
