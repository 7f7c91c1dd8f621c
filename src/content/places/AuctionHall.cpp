#include "content/places/AuctionHall.h"

#include <fmt/core.h>

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt {
namespace {

constexpr Vec2 size{26, 22};
constexpr float height = 6.4f, roomDepth = 7, floorY = props::roomFloorHeight;
constexpr Color stone = Rgb(0xeadcbc), velvet = Rgb(0xa8323a), panelling = Rgb(0x6b4632);

void Portico(const Site& site) {
    constexpr float half = 8, depth = 3.6f, top = height + 1.3f;
    Spread(-half, half, 4, [&](float x) {
        const Site column = site.At({x, 0, depth - .7f});
        column.Body().Ink(palette::trim).Lathe({{.48f, 0}, {.4f, height}}, 10);
        column.Detail()
            .Ink(stone)
            .Box({-.62f, 0, -.62f}, {.62f, .4f, .62f}, .8f)
            .Box({-.58f, height - .35f, -.58f}, {.58f, height, .58f});
        column.SolidPost({}, .55f, height);
        column.Shade({}, Vec2(.4f), .8f);
    });
    MeshBuilder& pen = site.Body()
                           .Ink(stone)
                           .Box({-half, height, 0}, {half, top, depth})
                           .Prism({{-half, top}, {half, top}, {0, top + 2.6f}}, -6, depth - .15f);
    pen.Ink(palette::roofs[1]).Mirrored([&] {
        pen.Prism({{0, top + 2.6f}, {half + .5f, top - .15f}, {half + .5f, top + .15f}, {0, top + 2.9f}}, -6,
                  depth + .3f);
    });
    site.FlatBody().Ink(palette::plum).Text("AUCTION HALL", {0, height + .62f, depth + .02f}, .82f);
    MeshBuilder& gavel = site.Detail().Ink(palette::yellow, Surface::Lamp);
    gavel.At(Compose({0, top + 1.1f, depth - .1f}, Euler({0, 0, 30})),
             [&] { gavel.Box({-.55f, .15f, 0}, {.55f, .65f, .15f}).Box({-.08f, -.9f, 0}, {.08f, .15f, .1f}); });
    for (const float x : {-4.f, 4.f}) {
        site.FlatDetail()
            .Ink(palette::plum)
            .Wall({x - .8f, 2}, {x + .8f, 5.8f}, .05f)
            .Ink(palette::yellow)
            .Text(x > 0 ? "WED" : "SAT", {x, 4.4f, .07f}, .45f);
        props::WallLamp(site.At({x / 2, 2.8f, 0}));
    }
    site.LightPool({0, 0, depth}, {half, 2}, 4);
}

void TicketBooth(const Site& site) {
    site.Block({-1.3f, 0, -2.2f}, {1.3f, 1.05f, 0}, palette::plum);
    site.Block({-1.3f, 1.05f, -2.2f}, {1.3f, 2.9f, -2}, palette::plum);
    MeshBuilder& pen = site.Detail().Ink(palette::trim).Box({-1.4f, 1.05f, -.4f}, {1.4f, 1.12f, .25f});
    pen.Mirrored([&] { pen.Box({1.15f, 1.05f, -.15f}, {1.3f, 2.4f, 0}); })
        .Ink(palette::plum)
        .Box({-1.3f, 2.4f, -2}, {1.3f, 2.9f, 0});
    props::HipRoof(site.At({0, 2.9f, -1.1f}), {2.6f, 2.2f}, {.tiles = palette::yellow, .rise = 1, .overhang = .3f});
    props::SignBoard(site.At({0, 2.62f, 0}), {{"TICKETS"}, {2.3f, .48f}, palette::yellow, palette::plum});
    site.Point("ticket seller", {0, 0, -.8f});
}

void Seats(const Site& site) {
    int number = 0;
    for (const float z : {-4.5f, -6.6f, -8.7f}) {
        for (const float side : {-1.f, 1.f}) {
            Spread(2, 8, 1, [&](float x) {
                props::Chair(site.At({side * x, floorY, z}, 180), velvet);
                site.Point(fmt::format("auction seat {}", number++), {side * x, floorY, z}, 180);
            });
            site.Solid({side * 2.2f, 0, z - .2f}, {side * 7.8f, .85f, z + .25f});
        }
    }
    site.FlatFine().Ink(velvet, Surface::Indoor).Flat({-1.2f, -11}, {1.2f, -.2f}, .04f);
    props::Viewpoint(site, "auction camera", {0, 2, -7}, {0, 1.2f, -17});
}

void Rostrum(const Site& site) {
    props::IndoorBox(site, {-1.3f, 0, -1.6f}, {1.3f, .3f, .6f}, velvet);
    props::IndoorBox(site, {-.7f, .3f, -.1f}, {.7f, 1.4f, .4f}, panelling);
    props::IndoorBox(site, {-.8f, 1.4f, -.2f}, {.8f, 1.46f, .5f}, palette::plank);
    site.FlatFine()
        .Ink(palette::yellow, Surface::Indoor)
        .Text("SOLD!", {0, .95f, .41f}, .2f)
        .Cylinder({.2f, 1.51f, .1f}, {.2f, 1.51f, .28f}, .05f, 6)
        .Tube({.2f, 1.5f, .19f}, {.55f, 1.48f, .19f}, .015f, .015f, 4);
    site.Solid({-1.3f, 0, -1.6f}, {1.3f, .3f, .6f});
    site.Solid({-.7f, .3f, -.1f}, {.7f, 1.46f, .4f});
    site.Point("auctioneer", {0, .3f, -.6f});
}

/// The site is the middle of its curtain.
void CarRoom(const Site& site, int number) {
    MeshBuilder& pen = site.FlatFine();
    Spread(-2, 2, .4f, [&](float x) { pen.Ink(velvet, Surface::Indoor).Tube({x, 0, 0}, {x, 3.4f, 0}, .24f, .2f, 5); });
    pen.Ink(palette::yellow, Surface::Indoor).Box({-2.3f, 3.3f, -.1f}, {2.3f, 3.6f, .3f}).Mirrored([&] {
        pen.Box({2.05f, 0, -.1f}, {2.3f, 3.3f, .3f}, .7f);
    });
    props::Poster(site.At({0, 4.4f, 0}), {3, 1}, palette::navy, fmt::format("LOT {}", number + 1));
    const Site room = site.Part(fmt::format("auction room {}", number));
    room.Point("car spawn", {0, floorY, -roomDepth / 2});
    room.Point("car show", {0, floorY, 4.5f});
}

void Interior(const Site& site) {
    const float half = size.x / 2 - .2f, back = -size.y + .2f;
    Seats(site);
    Rostrum(site.At({10.2f, 0, -14}, -35));
    for (int number = 0; number < 4; ++number)
        CarRoom(site.At({8.1f - 5.4f * static_cast<float>(number), 0, back}), number);
    MeshBuilder& pen = site.FlatFine()
                           .Ink(palette::yellow, Surface::Indoor)
                           .Disc({0, .036f, -16}, 3.8f, 20)
                           .Ink(palette::navy, Surface::Indoor)
                           .Disc({0, .04f, -16}, 3.6f, 20);
    for (const float side : {-1.f, 1.f}) {
        props::IndoorBox(site, {side * half, 0, -12.5f}, {side * (half - .05f), 1.3f, -.2f}, panelling);
        for (const float z : {-3.f, -9.f}) props::Painting(site.At({side * half, 3.2f, z}, -90 * side), {2.6f, 1.7f});
        props::PottedPlant(site.At({side * 11.5f, 0, -1.4f}), 1.8f);
        props::PottedPlant(site.At({side * 11.8f, 0, -11.5f}), 1.8f);
        for (const float z : {-6.f, -15.f}) {
            pen.At({side * 5, height - 1.5f, z}, [&] {
                pen.Ink(palette::yellow, Surface::Indoor)
                    .Tube({}, {0, 1.5f, 0}, .03f, .03f, 4)
                    .Lathe({{0, -.2f}, {.8f, 0}, {0, .1f}}, 8);
                for (float turn = 0; turn < 360; turn += 60)
                    pen.Ink(palette::bulb, Surface::Glow).Ball(Yaw(turn) * Vec3(.75f, .16f, 0), Vec3(.13f), 4);
            });
        }
    }
    props::RoomLighting(site, {-half, 0, back}, {half, height, 0});
}

void Hall(const Site& site) {
    constexpr props::Opening door{0, 1.8f, 0, 2.8f}, carDoor{-5.5f, 4.4f, 0, 3.6f};
    props::Room(site, size,
                {.walls = {stone, Rgb(0xf0d9b0), height},
                 .floor = Rgb(0xc9a878),
                 .footing = Footing::Tile,
                 .front = {{-10.4f, 2, 1.4f, 5}, door, {10.4f, 2, 1.4f, 5}},
                 .minusX = {carDoor}});
    props::WorkingDoor(site, "auction door",
                       {.color = palette::plum, .size = {door.width, door.top}, .isGlazed = true});
    site.Block({-size.x / 2, 0, -size.y - roomDepth}, {size.x / 2, 4.4f, -size.y}, stone.Shaded(.92f));
    props::FlatRoof(site.At({0, 4.4f, -size.y - roomDepth / 2}), {size.x, roomDepth}, palette::plum, .4f, .2f);
    props::FlatRoof(site.At({0, height, -size.y / 2}), size, palette::trim, .5f, .3f);
    props::HipRoof(site.At({0, height + .5f, -size.y / 2}), size,
                   {.tiles = palette::roofs[1], .rise = 3.6f, .overhang = .1f});
    for (const float side : {-1.f, 1.f})
        for (const float z : {-3.f, -7.f, -11.f})
            props::Window(site.At({side * size.x / 2, 2, z}, side * 90), {.size = {1.5f, 3}});
    props::SignBoard(site.At({-size.x / 2, 4.2f, -16.5f}, -90), {{"COLLECT YOUR CAR"}, {5, .7f}, palette::plum});
    Portico(site);
    Interior(site);
}

}  // namespace

void BuildAuctionHall(const Site& site) {
    site.Ground({-10.5f, -10}, {20, 0}, Footing::Paving, palette::sandstone);
    site.Ground({-19.5f, -34}, {-9, 0}, Footing::Asphalt, palette::tarmac);
    site.Ground({2.8f, -10}, {5.2f, -.5f}, Footing::Paving, velvet);
    Hall(site.At({4, 0, -10}));
    TicketBooth(site.At({15.5f, 0, -3.2f}, -25));
    site.Point("auction car exit", {-15, 0, -20});
    for (const float x : {2.2f, 5.8f})
        for (const float z : {-1.5f, -3.5f, -5.5f}) props::Bollard(site.At({x, 0, z}), palette::yellow);
    for (const float x : {-7.5f, 10.5f}) props::Lantern(site.At({x, 0, -2}));
    for (const float x : {-6.4f, 14.4f}) props::FlowerBed(site.At({x, 0, -9}), {4, 1.4f});
    props::Bench(site.At({-4, 0, -2}));
    props::Hedge(site, {-20.2f, -1}, {-20.2f, -36}, 1.5f);
    for (const float z : {-14.f, -24.f, -34.f}) props::Tree(site.At({19.4f, 0, z}), props::TreeKind::Poplar, 1.3f);
}

}  // namespace forecourt
