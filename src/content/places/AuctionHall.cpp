/*
 * Builds the auction hall on its plot, with the named points for its seats, auctioneer, ticket
 * seller, camera and car rooms. BuildAuctionHall lays the ground and gives Hall a site whose
 * origin is the middle of the front wall; Hall raises the shell and passes the same site on to
 * Interior, so the building runs from z 0 back to -22, with the car rooms behind that. Nothing is
 * returned: shapes go to the builders that a site hands out, where an ink holds until the next one
 * is set. Some measures are shared through the constants at the top, while others are repeated as
 * plain numbers and have to change together.
 */
#include "content/places/AuctionHall.h"

#include <fmt/core.h>

#include "content/models/office/OfficeFurniture.h"
#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "engine/render/MeshRenderer.h"

namespace forecourt {
namespace {

constexpr Vec2 size{26, 22};
// The car rooms' low block lies behind the hall and is roomDepth deep, from z -22 to -29.
constexpr float height = 6.4f, roomDepth = 7, floorY = props::roomFloorHeight;
constexpr Color stone = Rgb(0xeadcbc), velvet = Rgb(0xa8323a), panelling = Rgb(0x7d5238);
constexpr Color brick = Rgb(0xd48466), gold = palette::yellow;
/// Where the tall windows are along each side, and the middle of the stage.
constexpr std::array windowBays{-3.f, -7.f, -11.f};
constexpr float stageZ = -16;

/// What stands below the window sills is seen only from inside, through the windows from close by, or through the
/// glazed door from before it, out over the forecourt and the road.
Site BelowTheSills(const Site& site) {
    // The boxes are measured from the hall's own origin, so `site` must be the hall's site and not
    // one moved inside it. The first box is the hall grown by 1 on each side; the second is 6 wide
    // and reaches from the door to z 24.
    constexpr float closeBy = 1, beforeTheDoor = 3, overTheRoad = 24;
    return site.SeenFrom({-size.x / 2 - closeBy, -1, -size.y - closeBy}, {size.x / 2 + closeBy, height, closeBy})
        .SeenFrom({-beforeTheDoor, -1, 0}, {beforeTheDoor, height, overTheRoad});
}

// Stands against the hall's front wall and reaches 3.6 out from it. The columns carry a beam from
// y 6.4 to 7.7, and the gable on it peaks at 10.3.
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
    // The gable runs from 6 behind the front wall to .15 short of the beam's face, so that it goes
    // back over the hall and does not end at the wall.
    MeshBuilder& pen = site.Body()
                           .Ink(stone)
                           .Box({-half, height, 0}, {half, top, depth})
                           .Prism({{-half, top}, {half, top}, {0, top + 2.6f}}, -6, depth - .15f);
    // Only the roof's slope at x above 0 is written out, and the mirror gives the other. It ends
    // at depth + .3, which is .45 past the gable's face, and so makes an eave over it.
    pen.Ink(palette::roofs[1]).Mirrored([&] {
        pen.Prism({{0, top + 2.6f}, {half + .5f, top - .15f}, {half + .5f, top + .15f}, {0, top + 2.9f}}, -6,
                  depth + .3f);
    });
    // Each flat layer stands a little before the one it lies on, or the two would flicker: the
    // beam's face is at depth, its panel .02 out and the letters .05 out. The triangle is .02
    // before the gable, and its slope of 2.1 over 6.4 keeps close to the gable's 2.6 over 8.
    site.FlatBody()
        .Ink(palette::plum)
        .Wall({-half + .3f, height + .12f}, {half - .3f, top - .12f}, depth + .02f)
        .Polygon({{1.6f - half, top + .2f, depth - .13f},
                  {half - 1.6f, top + .2f, depth - .13f},
                  {0, top + 2.3f, depth - .13f}},
                 axis::forward)
        .Ink(palette::bulb, Surface::Lamp)
        .Text("AUCTION HALL", {0, height + .65f, depth + .05f}, .78f);
    site.Detail()
        .Ink(palette::trim)
        .Box({-1.5f, 2.95f, 0}, {1.5f, 3.2f, .25f})
        .Prism({{-1.6f, 3.2f}, {1.6f, 3.2f}, {0, 4}}, 0, .3f);
    // The gavel is drawn upright, head above and handle below, about its own origin, and the frame
    // then tilts both by 30 degrees together.
    MeshBuilder& gavel = site.Detail().Ink(palette::yellow, Surface::Lamp);
    gavel.At(Compose({0, top + 1.1f, depth - .1f}, Euler({0, 0, 30})),
             [&] { gavel.Box({-.55f, .15f, 0}, {.55f, .65f, .15f}).Box({-.08f, -.9f, 0}, {.08f, .15f, .1f}); });
    for (const float x : {-4.f, 4.f}) {
        site.FlatDetail()
            .Ink(palette::plum)
            .Wall({x - .8f, 2}, {x + .8f, 5.8f}, .05f)
            .Ink(palette::yellow)
            .Text(x > 0 ? "WED" : "SAT", {x, 4.4f, .07f}, .45f);
        // Half of the banner's x puts the lamps at -2 and 2, clear of the door's small gable,
        // which ends at 1.6.
        props::WallLamp(site.At({x / 2, 2.8f, 0}));
    }
    site.LightPool({0, 0, depth}, {half, 2}, 4);
}

/// A plinth along a wall's outer face, between two x, with a pilaster at each end.
void Stonework(const Site& wall, float from, float to) {
    // The plinth's top at 1 stays under the window sills at 1.4, and the band at 5.7 stays over
    // the window tops at 5, so a wall with windows needs no gaps in either.
    MeshBuilder& pen = wall.Detail().Ink(stone).Box({from, 0, 0}, {to, 1, .08f}, .8f);
    pen.Box({from, height - .7f, 0}, {to, height - .5f, .1f}).Ink(palette::trim);
    // Each pilaster is .7 wide and drawn towards +x, so the last one starts .7 before `to`. From
    // -13 to -7.6 they cover -13 to -12.3 and -8.3 to -7.6, with the front window, 9.4 to 11.4
    // from the middle, between them.
    for (const float x : {from, to - .7f}) pen.Box({x, 0, 0}, {x + .7f, height, .16f}, .85f);
}

void Cupola(const Site& site) {
    MeshBuilder& pen = site.Body().Ink(palette::trim).Lathe({{2.3f, 0}, {2.3f, 2.6f}, {2.7f, 2.8f}});
    // The dome begins with the radius and height at which the wall's lathe ends, 2.7 at 2.8, so no
    // gap shows between them.
    pen.Ink(0x62b0a0).Lathe({{2.7f, 2.8f}, {2.2f, 4.2f}, {1.1f, 5.2f}, {.15f, 5.5f}});
    pen.Ink(gold).Tube({0, 5.4f, 0}, {0, 7, 0}, .18f, 0, 4);
    Spread(0, 360, 45, [&](float yaw) {
        site.At({}, yaw).FlatDetail().Ink(palette::pane, Surface::LitWindow).Wall({-.4f, 1.2f}, {.4f, 2.4f}, 2.16f);
    });
}

void TicketBooth(const Site& site) {
    // The booth's front is at z 0. Between the counter at 1.05 and the board at 2.4 it stays open,
    // with a wall only at the back, so that the seller can be seen.
    site.Block({-1.3f, 0, -2.2f}, {1.3f, 1.05f, 0}, palette::plum);
    site.Block({-1.3f, 1.05f, -2.2f}, {1.3f, 2.9f, -2}, palette::plum);
    MeshBuilder& pen = site.Detail().Ink(palette::trim).Box({-1.4f, 1.05f, -.4f}, {1.4f, 1.12f, .25f});
    pen.Mirrored([&] { pen.Box({1.15f, 1.05f, -.15f}, {1.3f, 2.4f, 0}); })
        .Ink(palette::plum)
        .Box({-1.3f, 2.4f, -2}, {1.3f, 2.9f, 0});
    props::HipRoof(site.At({0, 2.9f, -1.1f}), {2.6f, 2.2f}, {.tiles = palette::yellow, .rise = 1, .overhang = .3f});
    props::SignBoard(site.At({0, 2.34f, .01f}), {{"TICKETS"}, {2.3f, .48f}, palette::yellow, palette::plum});
    site.LightPool({}, Vec2(.8f), 3.5f);
    // This point is on the ground within the counter block's outline, so the block hides up to
    // 1.05 of whoever stands here.
    site.Point("ticket seller", {0, 0, -.8f});
}

/// Its cushion is as high as a chair's.
void PlushSeat(const Site& site) {
    // The seat faces its site's +z, with the back behind z -.2. Seats turns it by 180 so that it
    // looks at the stage.
    MeshBuilder& pen = site.FlatFine().Ink(velvet, Surface::Indoor).Box({-.36f, .25f, -.2f}, {.36f, .45f, .3f}, .7f);
    // The diamond is on the rear of the seat's back and faces backwards. Its corners therefore run
    // the opposite way round from those of the portico's panel, which faces forward; the order and
    // the axis belong together.
    pen.Ink(gold, Surface::Indoor)
        .Polygon({{-.07f, .83f, -.325f}, {0, .88f, -.325f}, {.07f, .83f, -.325f}, {0, .78f, -.325f}}, -axis::forward);
    pen.Ink(velvet.Shaded(.88f), Surface::Indoor)
        .Prism({{-.38f, .2f}, {.38f, .2f}, {.38f, .88f}, {.24f, 1}, {-.24f, 1}, {-.38f, .88f}}, -.32f, -.2f);
    pen.Ink(panelling, Surface::Indoor).Mirrored([&] { pen.Box({.38f, 0, -.3f}, {.47f, .62f, .28f}, .65f); });
}

void Seats(const Site& site) {
    // The count runs on through all the rows, from the one nearest the entrance towards the stage,
    // and in each row the side at x below 0 comes first. Changing the loops' order gives the same
    // names to other seats.
    int number = 0;
    for (const float z : {-4.5f, -6.6f, -8.7f}) {
        for (const float side : {-1.f, 1.f}) {
            Spread(2, 8, 1, [&](float x) {
                PlushSeat(site.At({side * x, floorY, z}, 180));
                site.Point(fmt::format("auction seat {}", number++), {side * x, floorY, z}, 180);
            });
            // One solid covers a row's seats on one side of the aisle, so nobody can slip between
            // two chairs.
            site.Solid({side * 2.2f, 0, z - .2f}, {side * 7.8f, .85f, z + .25f});
            site.Shade({side * 5, 0, z}, {2.9f, .25f}, .6f, .2f);
        }
    }
    // The velvet lies .003 above the gold and is .1 narrower on each side, which leaves the gold
    // as a border. Both end at z -12.4, where the stage's edge begins; that number is repeated in
    // Stage.
    site.FlatFine()
        .Ink(gold, Surface::Floor)
        .Flat({-1.3f, -12.4f}, {1.3f, -.2f}, .038f)
        .Ink(velvet, Surface::Floor)
        .Flat({-1.2f, -12.4f}, {1.2f, -.2f}, .041f);
    // The second point lies by the turntable. Its z is written as -16 and does not follow stageZ.
    props::Viewpoint(site, "auction camera", {4.6f, 4.3f, -1.6f}, {.6f, .4f, -16});
}

// The auctioneer stands on a step .3 high, behind the desk, and faces the site's +z.
void Rostrum(const Site& site) {
    props::IndoorBox(site, {-1.3f, 0, -1.6f}, {1.3f, .3f, .6f}, velvet);
    props::IndoorBox(site, {-.7f, .3f, -.1f}, {.7f, 1.4f, .4f}, panelling);
    props::IndoorBox(site, {-.8f, 1.4f, -.2f}, {.8f, 1.46f, .5f}, palette::plank);
    // The hammer's head has a radius of .05 and lies at 1.51, so it rests on the desk's top at
    // 1.46.
    site.FlatFine()
        .Ink(palette::yellow, Surface::Indoor)
        .Text("SOLD!", {0, .95f, .41f}, .2f)
        .Cylinder({.2f, 1.51f, .1f}, {.2f, 1.51f, .28f}, .05f, 6)
        .Tube({.2f, 1.5f, .19f}, {.55f, 1.48f, .19f}, .015f, .015f, 4);
    // The solids repeat the measures of the boxes above and must change with them. The second
    // takes the desk and its top as one, without the top's overhang.
    site.Solid({-1.3f, 0, -1.6f}, {1.3f, .3f, .6f});
    site.Solid({-.7f, .3f, -.1f}, {.7f, 1.46f, .4f});
    site.Point("auctioneer", {0, .3f, -.6f});
}

/// The site is the middle of its curtain, which hangs from the top of its frame and rolls up as the car comes out.
/// The board over it tells the lot's number, and has room below for its bids.
void CarRoom(const Site& site, int number) {
    // `number` counts from 0 in the node's name, while the board shows one more: "auction room 0"
    // has LOT 1.
    const Site room = site.Part(fmt::format("auction room {}", number));
    // The curtain has a mesh and a node of its own, so that it can move apart from the frame. Its
    // cloth runs from y 0 down to -3.4 and the node hangs at 3.4, so the hem meets the floor, and
    // a change of the node's height scale leaves the top edge where it is.
    MeshBuilder curtain;
    Spread(-2, 2, .4f,
           [&](float x) { curtain.Ink(velvet, Surface::Indoor).Tube({x, -3.4f, 0}, {x, 0, 0}, .24f, .2f, 5); });
    room.Point("door", {0, 3.4f, 0}).Add<MeshRenderer>(curtain.Build()).viewDistance = fineDistance;
    MeshBuilder& pen = site.FlatFine();
    pen.Ink(palette::yellow, Surface::Indoor).Box({-2.3f, 3.3f, -.1f}, {2.3f, 3.6f, .3f}).Mirrored([&] {
        pen.Box({2.05f, 0, -.1f}, {2.3f, 3.3f, .3f}, .7f);
    });
    constexpr Vec2 half{1.5f, .55f};
    const Site board = site.At({0, 4.4f, 0});
    board.FlatFine()
        .Ink(palette::trim, Surface::Indoor)
        .Wall(-half, half, .01f)
        .Ink(palette::navy, Surface::Indoor)
        .Wall(-half + .04f, half - .04f, .015f)
        .Ink(palette::neon, Surface::Indoor)
        .Text(fmt::format("LOT {}", number + 1), {0, .32f, .02f}, .2f);
    // A little below the board's middle and .03 out, before the lettering at .02, so that what is
    // put here is not hidden by the panel.
    room.Point("board", {0, 4.25f, .03f});
    // The car waits 3.5 behind the curtain, inside the low block, and is shown 4.5 before it, on
    // the stage's boards.
    room.Point("car spawn", {0, floorY, -roomDepth / 2});
    room.Point("car show", {0, floorY, 4.5f});
}

// The site is the point on the ceiling. Everything is drawn 1.6 lower, and the stem's last ring,
// at `drop`, comes back up to the ceiling.
void Chandelier(const Site& site) {
    constexpr float drop = 1.6f;
    MeshBuilder& pen = site.At({0, -drop, 0}).FlatFine().Ink(gold, Surface::Indoor);
    pen.Lathe({{0, -.4f}, {.18f, -.15f}, {.04f, .2f}, {.03f, drop}}, 5);
    Spread(0, 360, 45, [&](float yaw) {
        const Vec3 tip = Yaw(yaw) * Vec3(0, .1f, 1);
        // The gold is set again for each arm, because the bulb before it left the pen glowing.
        pen.Ink(gold, Surface::Indoor).Tube({0, -.2f, 0}, tip, .03f, .03f, 3).Tube(tip, {0, 1, 0}, .01f, .01f, 3);
        pen.Ink(palette::bulb, Surface::Glow).Lump(tip + axis::up * .12f, {.13f, .18f, .13f}, 1, -1, 1);
    });
}

/// Against a wall's inner face, with a lamp on it.
void Pilaster(const Site& site) {
    props::IndoorBox(site, {-.3f, 0, 0}, {.3f, height, .18f}, palette::trim);
    // The capital ends at height - .6, below the beams that Interior lays from height - .45.
    props::IndoorBox(site, {-.38f, height - .85f, 0}, {.38f, height - .6f, .26f}, gold);
    props::Sconce(site.At({0, 2.8f, .18f}));
}

/// A pipe across the stage, with spotlights on it.
void LightingBar(const Site& site, float half) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::navy, Surface::Indoor);
    pen.Tube({-half, 0, 0}, {half, 0, 0}, .06f, .06f, 4);
    Spread(-half, half, 3.2f, [&](float x) {
        // The lens stands slightly nearer the middle than its lamp's foot, by a fiftieth of x, so
        // the outer spotlights lean inwards the most.
        const Vec3 lens{x * .98f, -.5f, .12f};
        pen.Ink(palette::navy, Surface::Indoor).Tube({x, 0, 0}, lens, .12f, .22f, 6);
        pen.Ink(palette::bulb, Surface::Glow).Lump(lens, Vec3(.17f), 1, -1, 1);
    });
}

/// Dark boards round a turntable, level with the floor so that a car drives off them.
void Stage(const Site& site, float half, float back) {
    // Heights above the floor set what covers what: boards at .038, the gold disc at .041, then
    // the cream disc, lamps and front edge at .044. The cream disc is .2 smaller, so the gold
    // shows as a ring.
    constexpr float edge = -12.4f, radius = 3.7f;
    MeshBuilder& pen =
        BelowTheSills(site).FlatFine().Ink(gold, Surface::Floor).Flat({-half, edge}, {half, edge + .12f}, .044f);
    Divide(back, edge, .5f, [&](float from, float to) {
        // The shade is drawn from the plank's own start, so that neighbouring boards differ a
        // little.
        pen.Ink(panelling.Shaded(.9f + .15f * site.Luck(from)), Surface::Floor).Flat({-half, from}, {half, to}, .038f);
    });
    pen.Ink(gold, Surface::Floor).Disc({0, .041f, stageZ}, radius, 24);
    pen.Ink(palette::cream, Surface::Floor)
        .Disc({0, .044f, stageZ}, radius - .2f, 24)
        .Ink(palette::bulb, Surface::Glow);
    // The ring of lamps leaves out the stretch round yaw 0, towards the seats. There a lamp would
    // be 3.95 from the turntable's middle, at z -12.05, past the stage's edge and on the aisle's
    // carpet.
    Spread(20, 340, 20,
           [&](float yaw) { pen.Disc(Yaw(yaw) * Vec3(0, .044f, radius + .25f) + Vec3(0, 0, stageZ), .09f, 5); });

    // From here on things hang or stand high, so they are drawn on the plain `site`: the windows
    // show them from farther off than BelowTheSills allows.
    MeshBuilder& valance = site.At({0, height, edge}).FlatFine();
    Spread(-half, half, 2.1f,
           [&](float x) { valance.Ink(velvet, Surface::Indoor).Ball({x, -.3f, 0}, {1.25f, .85f, .14f}, 8); });
    for (const float z : {stageZ + 1, stageZ - 2}) LightingBar(site.At({0, height - .5f, z}), half);
    site.At({0, 0, back})
        .FlatFine()
        .Ink(palette::plum, Surface::Indoor)
        .Wall({-half, 0}, {half, height}, .03f, .7f)
        .Ink(gold, Surface::Indoor)
        .Text("GOING - GOING - GONE", {0, 5.45f, .05f}, .5f);
}

void Interior(const Site& site) {
    // The inner faces of the walls, .2 in from the hall's outline on each side.
    const float half = size.x / 2 - .2f, back = -size.y + .2f;
    const Site below = BelowTheSills(site);
    Seats(below);
    Stage(site, half, back);
    Rostrum(below.At({10.4f, 0, -12.6f}, -40));
    // The rooms are 5.4 apart, at x 8.1, 2.7, -2.7 and -8.1, so the first lot is on the right as
    // seen from the seats. The .04 puts the frames just before the back wall's cloth, which is .03
    // out.
    for (int number = 0; number < 4; ++number)
        CarRoom(site.At({8.1f - 5.4f * static_cast<float>(number), 0, back + .04f}), number);
    // Beams and side pilasters stand midway between the windows at -3, -7 and -11, or before the
    // first of them.
    for (const float z : {-1.f, -5.f, -9.f}) {
        props::IndoorBox(site, {-half, height - .45f, z - .25f}, {half, height - .06f, z + .25f}, palette::trim);
        for (const float side : {-1.f, 1.f}) Pilaster(site.At({side * half, 0, z}, -90 * side));
    }
    // This site looks into the hall from the front wall, so its x runs the other way: side -1 is
    // at the hall's +x. The sofas repeat the same place on `below`, since they are hidden with the
    // other low things.
    const Site entrance = site.At({0, 0, -.2f}, 180);
    props::Poster(entrance.At({0, 3.7f, 0}), {2.6f, .7f}, palette::plum, "THANK YOU");
    for (const float side : {-1.f, 1.f}) {
        for (const float x : {2.4f, 7.8f}) Pilaster(entrance.At({side * x, 0, 0}));
        office::CarPoster(entrance.At({side * 5.1f, 2.8f, .02f}), side < 0 ? palette::navy : palette::teal,
                          side < 0 ? palette::red : gold, "SOLD HERE");
        props::Sofa(below.At({0, 0, -.2f}, 180).At({side * 5.1f, 0, .5f}), 2.6f, palette::plum);
        for (const float z : {-1.4f, -11.6f}) props::HousePlant(below.At({side * 11.5f, 0, z}), 1.8f);
        for (const float z : {-3.f, -7.f}) Chandelier(site.At({side * 5, height, z}));
    }
    props::RoomLighting(site, {-half, 0, back}, {half, height, 0});
}

void Hall(const Site& site) {
    // An opening's x is measured from the middle of its wall. On the side at -x the car door's
    // -5.5 means z -16.5, beside the turntable, and the sign outside uses that same z.
    constexpr props::Opening door{0, 1.8f, 0, 2.8f}, carDoor{-5.5f, 4.4f, 0, 3.6f};
    props::RoomStyle room{.walls = {.outside = brick,
                                    .inside = Rgb(0xf5e2bc),
                                    .height = height,
                                    .wainscot = panelling,
                                    .curtains = velvet},
                          .floor = Rgb(0xe6d8bc),
                          .ceiling = Rgb(0xfbeed8),
                          .footing = Footing::Tile,
                          .front = {{-10.4f, 2, 1.4f, 5}, door, {10.4f, 2, 1.4f, 5}},
                          .minusX = {carDoor}};
    // Each side wall is seen from outside, so x runs towards -z on one and towards +z on the
    // other. The bay at z -3 is thus -8 on the +x wall and 8 on the -x wall.
    for (const float z : windowBays) {
        room.plusX.push_back({-z - size.y / 2, 1.6f, 1.4f, 5});
        room.minusX.push_back({z + size.y / 2, 1.6f, 1.4f, 5});
    }
    props::Room(site, size, room);
    // The door takes its width and top from the opening, so the two cannot drift apart.
    props::WorkingDoor(site, "auction door",
                       {.color = palette::plum, .size = {door.width, door.top}, .isGlazed = true});
    site.Block({-size.x / 2, 0, -size.y - roomDepth}, {size.x / 2, 4.4f, -size.y}, brick);
    // Moved back by .15 and made .3 shorter, this roof begins .3 behind the hall's back wall and
    // still ends level with the block's rear.
    props::FlatRoof(site.At({0, 4.4f, -size.y - roomDepth / 2 - .15f}), {size.x, roomDepth - .3f}, palette::plum, .4f,
                    .2f);
    props::FlatRoof(site.At({0, height, -size.y / 2}), size, palette::trim, .5f, .3f);
    props::HipRoof(site.At({0, height + .5f, -size.y / 2}), size,
                   {.tiles = palette::roofs[1], .rise = 3.6f, .overhang = .1f});
    // The foot is at 9.6, sunk into a roof that peaks at 10.5. The cupola's windows start at 10.8
    // and so stay clear of the tiles.
    Cupola(site.At({0, height + 3.2f, -size.y / 2}));
    Stonework(site, -size.x / 2, -7.6f);
    Stonework(site, 7.6f, size.x / 2);
    Stonework(site.At({size.x / 2, 0, 0}, 90), 0, size.y);
    // Stops at z -13.6, short of the car door, whose near edge is at -14.3.
    Stonework(site.At({-size.x / 2, 0, 0}, -90), -13.6f, 0);
    props::WallLamp(site.At({-size.x / 2, 3, -19.4f}, -90));
    props::SignBoard(site.At({-size.x / 2, 4.2f, -16.5f}, -90), {{"COLLECT YOUR CAR"}, {5, .7f}, palette::plum});
    Portico(site);
    Interior(site);
}

}  // namespace

void BuildAuctionHall(const Site& site) {
    site.Ground({-10.5f, -10}, {20, 0}, Footing::Paving, palette::sandstone);
    // The drive's edge at x -9 is the hall's side wall, 4 - 13, and it passes the car door, which
    // lies at z -24.3 to -28.7 here.
    site.Ground({-19.5f, -34}, {-9, 0}, Footing::Asphalt, palette::tarmac);
    props::Wear(site, {-19.5f, -34}, {-9, 0}, palette::tarmac);
    props::GroundArrow(site.At({-15, 0, -12}, 180));
    // The carpet, the bollards, the pots and the flower beds are all centred on x 4, the hall's
    // own x, and have to move with it.
    site.Ground({2.8f, -10}, {5.2f, -.5f}, Footing::Paving, velvet);
    Hall(site.At({4, 0, -10}));
    TicketBooth(site.At({15.5f, 0, -3.2f}, -25));
    site.Point("auction car exit", {-15, 0, -20});
    for (const float x : {2.2f, 5.8f})
        for (const float z : {-1.5f, -3.5f, -5.5f}) props::Bollard(site.At({x, 0, z}), palette::yellow);
    for (const float x : {-7.5f, 10.5f}) props::Lantern(site.At({x, 0, -2}));
    for (const float x : {-6.4f, 14.4f}) props::FlowerBed(site.At({x, 0, -9}), {4, 1.4f});
    for (const float x : {.4f, 7.6f}) props::PottedPlant(site.At({x, 0, -9.2f}), 1.5f);
    for (const float x : {-8.4f, 19.f}) props::FlagPole(site.At({x, 0, -5.5f}), palette::plum, 8);
    props::Bench(site.At({-4, 0, -2}));
    props::Hedge(site, {-20.2f, -1}, {-20.2f, -36}, 1.5f);
    for (const float z : {-14.f, -24.f, -34.f}) props::Tree(site.At({19.4f, 0, z}), props::TreeKind::Poplar, 1.3f);
}

}  // namespace forecourt
