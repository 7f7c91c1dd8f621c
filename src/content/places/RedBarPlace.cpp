/*
 * Builds a bar with a taproom, a back room and an alley beside it, and leaves named points in them
 * for guests, cameras, seats and lights. BuildRedBarPlace sets the ground and puts Building at its
 * offset, while Alley works in the coordinates of the whole place. Building makes the shell, then
 * has Taproom and BackRoom fill it; in all three the front wall is z = 0, the room runs to
 * negative z and x is measured from the middle. The helpers draw round their own site, so
 * furniture and its points move together when the site given to them moves.
 */
#include "content/places/RedBarPlace.h"

#include <fmt/core.h>

#include "content/models/people/Person.h"
#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

// The x is the width and the y is the depth: the taproom's back wall is at z = -12 and its side
// walls are at x = -9 and 9.
constexpr Vec2 size{18, 12}, backRoomSize{8, 6};
// Figures and their seats are raised to floorY, whereas furniture is placed at y = 0.
constexpr float height = 3.6f, upperHeight = 3.2f, floorY = props::roomFloorHeight;
constexpr Color wall = Rgb(0xa83a30), wine = Rgb(0x8e3a34), darkWood = Rgb(0x5a3a2a), felt = Rgb(0x2f7a52);
/// Where the way to the back room is.
constexpr float passageX = -5;
/// How far a stool's seat stands above a chair's, which is where a seated guest's figure takes its height from.
constexpr float stoolRise = .31f;

// The point gets no offset of its own, so height and position come from the site: CardTable passes
// one already raised to floorY.
void Regular(const Site& site, Townsfolk who, std::string_view state) {
    AddPerson(site.Point("regular").SetLayer(layer::people), who, state);
}

/// Along x, with its guests at +z.
void BarCounter(const Site& site) {
    constexpr float half = 3.6f, top = 1.1f;
    // The body stops .06 below the top, where the slab begins; the slab juts out over it on every
    // side.
    props::IndoorBox(site, {-half, 0, -.3f}, {half, top - .06f, .25f}, darkWood);
    props::IndoorBox(site, {-half - .1f, top - .06f, -.35f}, {half + .1f, top, .42f}, palette::plank);
    site.Solid({-half, 0, -.3f}, {half, top, .35f});
    site.Shade({}, {half, .3f}, .7f, .2f);
    MeshBuilder& pen = site.FlatFine()
                           .Ink(palette::yellow, Surface::Indoor)
                           .Tube({-half, .22f, .4f}, {half, .22f, .4f}, .025f, .025f, 4);
    Divide(-half, half, 1.2f, [&](float from, float to) {
        // The panels lie at z = .26, just off the counter's face at .25, and are .1 short at both
        // ends so that the dark wood shows between them.
        pen.Ink(wine, Surface::Indoor).Wall({from + .1f, .3f}, {to - .1f, .92f}, .26f, .7f);
    });
    // Each handle is centred at .36 above the counter and reaches .07 down, so it overlaps its
    // pipe, which ends at .3.
    for (const float x : {-.3f, 0.f, .3f})
        pen.Ink(palette::steel, Surface::Indoor)
            .Tube({x, top, -.1f}, {x, top + .3f, -.1f}, .03f, .03f, 4)
            .Ink(palette::red, Surface::Indoor)
            .Ball({x, top + .36f, -.1f}, {.035f, .07f, .035f}, 4);

    int number = 0;
    // The stool and its point share x and z, and the half turn faces the guest to the counter. The
    // number names the point first and goes up in the mug's test, so the stools 0, 2, 4 and so on
    // get a mug.
    Spread(-half, half, 1.2f, [&](float x) {
        props::Stool(site.At({x, 0, .95f}));
        site.Point(fmt::format("bar chair {}", number), {x, floorY + stoolRise, .95f}, 180);
        if (number++ % 2 == 0) props::Mug(site.At({x + .2f, top, .15f}), palette::yellow);
    });

    // In the taproom this comes to z = -9.7 - 1.75 = -11.45, close to the back wall at -12. The
    // barman's point at -.85 lies in the aisle between the two counters.
    const Site backBar = site.At({0, 0, -1.75f});
    props::Counter(backBar, 2 * half, darkWood);
    backBar.FlatFine().Ink(0xe8b070, Surface::Indoor).Wall({-half, .92f}, {half, 2.5f}, -.28f, .6f);
    // Here y is a shelf's upper face, since the board is drawn downwards from it, and the bottles
    // can stand at y. Adding y to the colour's key gives bottles above one another different keys.
    for (const float y : {1.4f, 1.95f}) {
        props::IndoorBox(backBar, {-half, y - .04f, -.28f}, {half, y, 0}, darkWood);
        Spread(-half, half, .26f,
               [&](float x) { props::Bottle(backBar.At({x, y, -.14f}), backBar.Pick(palette::paints, x + y)); });
    }
    backBar.FlatFine().Ink(0xff8a70, Surface::Glow).Text("RED BAR", {0, 2.95f, -.26f}, .42f);
    for (const float x : {-2.7f, 2.7f}) props::PendantLamp(site.At({x, height, 0}), palette::red, .9f);
    AddPerson(site.Point("barman", {.9f, floorY, -.85f}).SetLayer(layer::people), Townsfolk::Barman);
}

void CardTable(const Site& site) {
    MeshBuilder& pen = site.FlatFine()
                           .Ink(darkWood, Surface::Indoor)
                           .Cylinder({0, .78f, 0}, {0, .88f, 0}, 1.15f, 14)
                           .Lathe({{.5f, 0}, {.15f, .15f}, {.2f, .78f}});
    // The felt lies .005 above the wood so that the two do not flicker, and its radius of 1.02
    // leaves a rim of .13.
    pen.Ink(felt, Surface::Indoor).Disc({0, .885f, 0}, 1.02f, 14);
    // Stacks of chips, which start on the felt and differ in height by their luck.
    Spread(-.4f, .4f, .2f, [&](float x) {
        pen.Ink(site.Pick(palette::paints, x), Surface::Indoor)
            .Cylinder({x, .885f, -.5f}, {x, .93f + site.Luck(x) * .06f, -.5f}, .04f, 6);
    });
    site.SolidPost({}, 1.1f, .88f);
    // Turning first and stepping out second puts the stools on an arc of radius 1.55: the one at
    // 50 degrees is at x = 1.19, z = 1. All three are on the +z side, opposite the regular at z =
    // -1.5.
    for (const float bearing : {-50.f, 0.f, 50.f}) props::Stool(site.At({}, bearing).At({0, 0, 1.55f}), felt);
    props::PendantLamp(site.At({0, height, 0}), felt, 1.2f);
    site.Point("card table", {0, .89f, 0});
    // Looking down on both hands, with the table a little left of the middle, beside the panel.
    props::Viewpoint(site, "card table camera", {-.1f, 1.95f, 1.05f}, {-.2f, .89f, 0});
    Regular(site.At({0, floorY, -1.5f}), Townsfolk::Businesswoman, "idle");
}

/// What stands on it is laid by the bar each night, and its guest is seated on "bar seat".
void GuestTable(const Site& site, int number) {
    props::Table(site, Vec2(1), darkWood);
    // Each chair is turned and then moved back by .85, so it faces the table: the one at 90
    // degrees ends up at x = -.85.
    for (const float yaw : {90.f, -90.f}) props::Chair(site.At({}, yaw).At({0, 0, -.85f}), wine);
    props::PendantLamp(site.At({0, height, 0}), palette::yellow, 1);
    site.Point(fmt::format("bar table {}", number));
    // Has to match the chair at x = -.85, which faces the table at 90 degrees. A chair needs no
    // stoolRise, unlike the seats at the bar.
    site.Point(fmt::format("bar seat {}", number), {-.85f, floorY, 0}, 90);
}

void Jukebox(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(darkWood, Surface::Indoor).Box({-.45f, 0, -.25f}, {.45f, 1.1f, .25f}, .7f);
    // The lower half of this drum is hidden in the cabinet, and the upper half makes the rounded
    // top. Each front layer is .01 further out than the one behind it, from .25 to .27.
    pen.Ink(palette::yellow, Surface::Glow).Cylinder({0, 1.1f, -.24f}, {0, 1.1f, .26f}, .45f, 12);
    pen.Ink(palette::teal, Surface::Glow)
        .Cylinder({0, 1.1f, 0}, {0, 1.1f, .27f}, .32f, 12)
        .Ink(palette::red, Surface::Glow)
        .Wall({-.3f, .2f}, {.3f, .6f}, .26f);
    site.Solid({-.45f, 0, -.25f}, {.45f, 1.5f, .25f});
    // The sound comes from the jukebox's own point and starts when that is enabled, so nothing
    // here has to play it.
    site.Point("jukebox", {0, 1, 0})
        .Add<AudioSource>(Sound{.clip = sounds::BarMusic(),
                                .loop = true,
                                .spatialBlend = 1,
                                .minDistance = 8,
                                .maxDistance = 22,
                                .group = audioGroup::music,
                                .playOnEnable = true});
}

/// 2.5 m along x, in the middle of a game.
void PoolTable(const Site& site) {
    constexpr Vec2 half{1.25f, .72f};
    constexpr float top = .82f, cushion = .11f;
    MeshBuilder& pen =
        site.FlatFine().Ink(darkWood, Surface::Indoor).Box(OnGround(-half, .58f), OnGround(half, top), .75f);
    // Draws the legs at one end and their mirror image at the other; they reach up to the body's
    // underside at .58.
    pen.Mirrored([&] { pen.Box({.8f, 0, -.5f}, {1.05f, .58f, .5f}, .6f); });
    // The felt is .004 above the body and the pockets .008, so none of the flat layers coincide.
    // The last ink in this chain is the one that the pockets are drawn with.
    pen.Ink(felt, Surface::Indoor)
        .Flat(cushion - half, half - cushion, top + .004f)
        .Ink(palette::rubber, Surface::Indoor);
    // Scaling the felt's half size of 1.14 by .61 gives the four corners and, at x = 0, the
    // middles of the long sides.
    for (const float x : {-1.f, 0.f, 1.f})
        for (const float z : {-1.f, 1.f}) pen.Disc(OnGround((half - cushion) * Vec2(x, z), top + .008f), .06f, 6);
    pen.Ink(palette::plank, Surface::Indoor).Tube({-1.1f, top + .03f, .45f}, {.3f, top + .02f, .25f}, .018f, .008f, 4);
    // The site is raised by the balls' radius of .04, so they rest on the table. Their area ends
    // at z = .2, which keeps them off the cue, whose tip comes in to .25.
    Strew(site.At({0, top + .04f, 0}), {-1, -.5f}, {1, .2f}, 7, [](const Site& ball) {
        ball.FlatFine().Ink(ball.Pick(palette::paints), Surface::Indoor).Ball({}, Vec3(.04f), 4);
    });
    site.Solid(OnGround(-half), OnGround(half, top));
    site.Shade({}, half * .8f, .6f, .2f);
    for (const float x : {-.6f, .6f}) props::PendantLamp(site.At({x, height, 0}), felt, 1.1f);
}

/// On a wall, centred on the site.
void Dartboard(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(darkWood, Surface::Indoor).Box({-.42f, -.42f, 0}, {.42f, .42f, .03f});
    // Gives the point at an angle in degrees round the board's centre, in the plane of the wall.
    const auto at = [](float angle, float reach, float z) { return Euler({0, 0, angle}) * Vec3(reach, 0, z); };
    bool isDark = false;
    // Steps of 22.5 degrees make 16 sectors. The number has to be even, or the last sector would
    // have the same colours as the first one beside it.
    Divide(0, 360, 22.5f, [&](float from, float to) {
        isDark = !isDark;
        pen.Ink(isDark ? palette::red : felt, Surface::Indoor)
            .Polygon({{0, 0, .035f}, at(from, .33f, .035f), at(to, .33f, .035f)}, axis::forward);
        // The smaller sector lies in front of the larger one and covers it up to .28, so only a
        // ring of .05 keeps the red and green.
        pen.Ink(isDark ? palette::rubber : palette::cream, Surface::Indoor)
            .Polygon({{0, 0, .04f}, at(from, .28f, .04f), at(to, .28f, .04f)}, axis::forward);
    });
}

// Everything placed here, guests' seats and the jukebox included, hangs under the point "bar
// inside" that Building passes in. Items on the side walls are turned by 90 on the left and -90 on
// the right to face the room.
void Taproom(const Site& site) {
    BarCounter(site.At({3.6f, 0, -9.7f}));
    // The quarter turn puts the stools towards the room and the regular on the side of the left
    // wall.
    CardTable(site.At({-6.2f, 0, -6}, 90));
    GuestTable(site.At({6.2f, 0, -2}), 0);
    GuestTable(site.At({2.9f, 0, -2.2f}, 20), 1);
    GuestTable(site.At({6.4f, 0, -5.4f}, -15), 2);
    GuestTable(site.At({-4, 0, -1.8f}), 3);
    Jukebox(site.At({-2.2f, 0, -11.5f}));
    props::Rug(site.At({0, 0, -1.7f}), {2, 2.6f}, wine);
    props::Rug(site.At({-6.2f, 0, -6}), Vec2(4.4f), wine);
    PoolTable(site.At({2.6f, 0, -5.5f}));
    Dartboard(site.At({-.9f, 1.75f, -11.78f}));
    props::CoatPegs(site.At({-1.5f, 1.85f, -.22f}, 180));
    props::Table(site.At({-7.4f, 0, -10.1f}), {1.1f, .55f}, darkWood, .42f);
    props::Bottle(site.At({-7.2f, .42f, -10.1f}));
    props::Painting(site.At({-7.4f, 1.9f, -11.78f}), {1.5f, .9f});
    props::Poster(site.At({-8.78f, 2, -2.4f}, 90), {1.3f, .9f}, palette::red, "RACE NIGHT");
    for (const float z : {-2.2f, -5.5f, -8.8f}) props::Sconce(site.At({8.8f, 2.3f, z}, -90));
    for (const float z : {-4.2f, -7.8f, -10.4f}) props::Sconce(site.At({-8.8f, 2.3f, z}, 90));
    props::Sofa(site.At({-7.4f, 0, -11.2f}), 2.2f, felt);
    props::HousePlant(site.At({-8.2f, 0, -.8f}), 1.3f);
    props::Poster(site.At({-8.8f, 2.1f, -6}, 90), {1.8f, 1}, felt, "21");
    props::Poster(site.At({8.8f, 2, -4}, -90), {1.5f, 1}, palette::navy, "LIVE JAZZ");
    props::Painting(site.At({8.8f, 2, -7}, -90), {1.4f, .9f});
    // Hangs over the opening to the back room and takes its x from passageX to stay there.
    props::Poster(site.At({passageX, 2.75f, -11.8f}), {1.7f, .45f}, palette::plum, "BACK ROOM");
    // Beams under the ceiling, kept .2 short of the front and back planes of the room.
    for (const float x : {-6.f, -2.f, 2.f, 6.f})
        props::IndoorBox(site, {x - .12f, height - .3f, -size.y + .2f}, {x + .12f, height - .06f, -.2f}, darkWood);
    props::RoomLighting(site, {-size.x / 2, 0, -size.y}, {size.x / 2, height, 0});
}

void BackRoom(const Site& site) {
    // The front opening is 1.6 wide, like the one in the taproom's back wall that it meets.
    props::Room(site, backRoomSize,
                {.walls = {wall.Shaded(.85f), Rgb(0x6a4470), height},
                 .floor = darkWood,
                 .ceiling = palette::navy,
                 .front = {{.width = 1.6f, .isInner = true}}});
    props::FlatRoof(site.At({0, height, -backRoomSize.y / 2}), backRoomSize, palette::iron, .3f, .15f);
    MeshBuilder& pen = site.FlatFine();
    Divide(-2, 2, .8f, [&](float left, float right) {
        Divide(-5.6f, -3.2f, .8f, [&](float far, float near) {
            // The key mixes column and row: columns are 7.2 apart in it, more than the 1.6 between
            // the first and the last row, so no two tiles share one. The .03 on each side leaves
            // dark seams.
            pen.Ink(site.Pick(palette::flowers, left * 9 + far), Surface::Glow)
                .Flat({left + .03f, far + .03f}, {right - .03f, near - .03f}, .04f);
        });
    });
    // The folds are up to .44 thick but only .4 apart, so they overlap and the curtain has no
    // gaps. Their front is at z = -5.5, and the lettering hangs just before it at -5.45.
    Spread(-3.6f, 3.6f, .4f, [&](float x) {
        pen.Ink(palette::red.Shaded(.75f + .2f * site.Luck(x)), Surface::Indoor)
            .Tube({x, 0, -5.72f}, {x, height, -5.72f}, .22f, .2f, 5);
    });
    // A ball of radius .28 centred .6 below the ceiling; its rod starts .4 below, inside the ball,
    // so no gap shows.
    pen.Ink(0xb8c4d8, Surface::Glow)
        .Lump({0, height - .6f, -3.8f}, Vec3(.28f), 3, -1, .4f)
        .Tube({0, height - .4f, -3.8f}, {0, height, -3.8f}, .01f, .01f, 3);
    for (const float side : {-1.f, 1.f}) props::Sofa(site.At({side * 3.25f, 0, -2.2f}, -90 * side), 2.2f, wine);
    pen.Ink(0x7fe0e0, Surface::Glow).Text("SHOWTIME", {0, 2.45f, -5.45f}, .36f);
    for (const float side : {-1.f, 1.f}) {
        props::Sconce(site.At({side * 3.8f, 2.1f, -4.2f}, -90 * side));
        props::Poster(site.At({side * 3.78f, 1.9f, -2.2f}, -90 * side), {1.4f, .9f}, palette::navy, "DISCO");
        props::HousePlant(site.At({side * 3.1f, 0, -4.9f}), 1.3f);
    }
    // The z of -4.4 is the middle of the tiles, which run from -5.6 to -3.2, and the camera below
    // aims at the same spot.
    site.Point("dance floor", {0, floorY, -4.4f});
    props::Viewpoint(site, "back room camera", {0, 1.5f, -1}, {0, 1.1f, -4.4f});
    props::RoomLighting(site, {-backRoomSize.x / 2, 0, -backRoomSize.y}, {backRoomSize.x / 2, height, 0});
}

/// Neon that burns by night, and the light that it throws.
void Neon(const Site& site) {
    constexpr Color pink = Rgb(0xff7a66);
    site.Body().Ink(palette::iron).Box({-4.6f, 3.1f, 0}, {4.6f, 4.9f, .22f});
    site.FlatBody().Ink(pink, Surface::Glow).Text("RED BAR", {0, 4, .24f}, 1.1f);
    // A second sign that sticks out from the front, edge on to it, so that it is read from along
    // the street.
    MeshBuilder& pen = site.Detail().Ink(palette::iron).Box({8.2f, 3.8f, .1f}, {8.4f, 6.2f, 1.9f});
    for (const float side : {-1.f, 1.f}) {
        // Draws the same glass on both faces of that sign: its middle is at x = 8.3, and .11
        // clears its half thickness of .1.
        pen.At(Place({8.3f, 4, 1}, 90 * side), [&] {
            pen.Ink(0x7fe0e0, Surface::Glow)
                .Polygon({{-.7f, 1.9f, .11f}, {.7f, 1.9f, .11f}, {0, 1, .11f}}, axis::forward);
            pen.Wall({-.05f, .25f}, {.05f, 1.05f}, .11f)
                .Wall({-.4f, .15f}, {.4f, .27f}, .11f)
                .Ink(pink, Surface::Glow)
                .Ball({.2f, 1.65f, .11f}, {.14f, .14f, .02f}, 6);
        });
    }
    for (const float x : {-2.6f, 0.f, 2.6f}) pen.Ink(pink.Shaded(.55f)).Halo({x, 4, .6f}, 2);
    site.LightPool({0, 0, 2}, {5, 1.5f}, 4, pink.Shaded(.75f));
}

void Building(const Site& site) {
    // The first opening is the doorway, 1.6 wide and 2.4 high, and has to agree with the size
    // given to WorkingDoor below.
    std::vector<props::Opening> front{{0, 1.6f, 0, 2.4f}};
    for (const float x : {-6.4f, -3.2f, 3.2f, 6.4f}) {
        front.push_back({x, 2.2f, 1, 2.5f});
        props::Awning(site.At({x, 2.95f, 0}), 2.7f, palette::iron, .9f);
    }
    // The back opening gets passageX negated, while BackRoom's site and the sign over the passage
    // use it as it is. All of them have to keep meeting at the same place, so move the passage
    // through the constant.
    props::Room(
        site, size,
        {.walls =
             {.outside = wall, .inside = Rgb(0xc9705a), .height = height, .wainscot = Rgb(0x35604c), .curtains = wine},
         .floor = Rgb(0xa3744a),
         .ceiling = Rgb(0xd9b48a),
         .front = front,
         .back = {{.x = -passageX, .width = 1.6f, .isInner = true}}});
    props::WorkingDoor(site, "bar door", {.color = palette::iron, .size = {1.6f, 2.4f}, .isGlazed = true});
    for (const float x : {-1.4f, 1.4f}) props::WallLamp(site.At({x, 2.3f, 0}));

    // The upper floor is a closed box with windows set on its faces; it has no room inside.
    site.Body().Ink(wall).Box({-size.x / 2, height, -size.y}, {size.x / 2, height + upperHeight, 0});
    for (const float x : {-6.4f, 6.4f})
        props::Window(site.At({x, height + .9f, 0}), {.shutters = palette::iron, .hasFlowers = true});
    // These sit at 5.3, higher than the outer pair, because the neon board covers the front up to
    // 4.9 between x = -4.6 and 4.6.
    for (const float x : {-3.2f, 0.f, 3.2f}) props::Window(site.At({x, height + 1.7f, 0}), {.size = {1.2f, 1}});
    for (const float side : {-1.f, 1.f})
        for (const float z : {-3.f, -9.f}) props::Window(site.At({side * size.x / 2, height + .9f, z}, side * 90));
    // The roof and the chimney both measure from the middle of the building at the top of its
    // walls, 6.8 up.
    const Site eaves = site.At({0, height + upperHeight, -size.y / 2});
    props::GableRoof(eaves, size, {.tiles = palette::roofs[1], .wall = wall, .rise = 3});
    props::Chimney(eaves.At({5, 1.5f, -1}), 2.6f);
    Neon(site);
    // The taproom is drawn on its own, so that the bar can leave it out from afar.
    Taproom(Site(site.Point("bar inside")));
    site.Point("red bar", {0, 0, -size.y / 2});
    // Attached to the building itself and not to "bar inside", so it does not go when the taproom
    // is left out.
    BackRoom(site.At({passageX, 0, -size.y}));
}

/// Piers and torn posters along the alley's wall, whose face is the site, between two x.
void Hoarding(const Site& face, float from, float to) {
    constexpr std::array<std::string_view, 4> words{"GIG", "RACE", "CASH", "LOST CAT"};
    Divide(from, to, 4.9f, [&](float x, float) {
        face.Detail().Ink(palette::brick.Shaded(.85f)).Box({x, 0, 0}, {x + .5f, 3.4f, .18f}, .8f);
        // Height, word, colour and tilt each use the wall position with another offset as key, so
        // they vary independently along the wall.
        const float height = 1.5f + .4f * face.Luck(x);
        const std::string_view word = face.Pick(words, x + 1);
        MeshBuilder& pen = face.FlatFine().Ink(face.Pick(palette::paints, x + 2));
        // A luck of .5 hangs the poster straight, and other values tilt it to one side or the
        // other. Dividing .65 by the word's width at size 1 makes short and long words equally
        // wide on the sheet of .8.
        pen.At(Compose({x + 1.2f, height, .03f}, Euler({0, 0, face.Luck(x + 3) * 12 - 6})), [&] {
            pen.Wall({-.4f, -.55f}, {.4f, .55f})
                .Ink(palette::iron)
                .Text(word, {0, .15f, .01f}, .65f / MeshBuilder::TextWidth(word, 1));
        });
    });
    // One weed for every two metres, rounded down: a stretch of 14.6 gets 7.
    props::Weeds(face, {from, .1f}, {to, .5f}, static_cast<int>((to - from) / 2));
}

void Alley(const Site& site) {
    // Begins at x = 6, which is the bar's right wall: its middle at -3 plus half its width of 18.
    site.Ground({6, -30}, {17.8f, 0}, Footing::Asphalt, palette::asphalt.Shaded(.92f));
    props::GardenWall(site, {17.8f, -1}, {17.8f, -30}, 3.2f);
    props::GardenWall(site, {-5, -30}, {18, -30}, 3.2f);
    props::Dumpster(site.At({6.9f, 0, -9}, 90));
    props::WheelieBin(site.At({6.7f, 0, -11}, 90), palette::navy);
    for (const float z : {-13.f, -13.8f}) props::Barrel(site.At({6.7f, 0, z}), palette::steel);
    props::OilStain(site.At({12, 0, -12}));
    props::WallLamp(site.At({6, 2.8f, -15}, 90));
    // With this turn the wall's x equals the place's z, so the stretches below can be read as
    // positions along the alley.
    const Site face = site.At({17.6f, 0, 0}, -90);
    Hoarding(face, -29.6f, -15);
    // The gap between -15 and -9.5 is left for the painted words, which are centred at -13.2.
    Hoarding(face, -9.5f, -1);
    // Ends at 9.5, before the stall's awning, which is centred at 12.5.
    Hoarding(site.At({0, 0, -29.8f}), -4.8f, 9.5f);
    face.FlatDetail().Ink(palette::yellow).Text("NO QUESTIONS", {-13.2f, 1.7f, .05f}, .55f);
    props::Wear(site, {6, -30}, {17.5f, 0}, palette::asphalt);
    props::Puddle(site.At({11, 0, -18}, 20), 1.1f);
    // Each string runs from the bar's wall to a pole 3 further back, and its light lies halfway:
    // for -7 the pole is at -10 and the light at -8.5.
    for (const float z : {-7.f, -16.f}) {
        props::Bunting(site, {6, 5, z}, {17.7f, 3.9f, z - 3});
        props::Pole(site.At({17.8f, 0, z - 3}), 4, palette::iron);
        site.LightPool({12, 0, z - 1.5f}, {3.5f, .5f}, 5, palette::lampLight.Shaded(.45f));
    }
    // A drainpipe over the full height of both floors.
    site.Detail().Ink(palette::steel).Tube({6.1f, 0, -5.6f}, {6.1f, height + upperHeight, -5.6f}, .07f, .07f, 5);
    props::Door(site.At({6, 0, -16}, 90), palette::iron);

    const Site stall = site.At({12.5f, 0, -27});
    stall.Block({-1.6f, 0, -.4f}, {1.6f, .9f, .4f}, palette::wood);
    stall.Fine()
        .Ink(palette::navy)
        .Box({-1.2f, .9f, -.25f}, {-.3f, 1, .25f})
        .Ink(palette::steel)
        .Box({.2f, .9f, -.2f}, {.9f, 1.2f, .2f});
    // Placed from the alley's site and not the stall's, because it hangs on the back wall at z =
    // -29.8.
    props::Awning(site.At({12.5f, 3, -29.8f}), 5, palette::plum, 2.6f);
    props::WallLamp(site.At({10.4f, 2.3f, -29.8f}));
    props::Crate(stall.At({3, 0, -1.6f}, 10), 1.1f);
    // Stands on the crate before it, so its height of 1.1 has to follow that crate's size.
    props::Crate(stall.At({3, 1.1f, -1.6f}, -20), .7f);
    props::Crate(stall.At({-3.2f, 0, -1.4f}, 30));
    props::Pallet(stall.At({-4.4f, 0, 1}, 70));
    stall.LightPool({0, 0, 1}, {2, 1}, 5, Rgb(0xa070c8));
    // Behind the stall's block, between it and the back wall.
    stall.Point("black market man", {-.4f, 0, -1.1f});

    // Where a drunk who went down in the bar comes to, looking at what he fell against.
    site.Point("faint spot 0", {9.4f, 0, -11.8f}, -70);
    // The numbering goes on with "faint spot 2" in BuildRedBarPlace, which lies outside the alley.
    site.Point("faint spot 1", {8.6f, 0, -23.5f}, 140);
}

}  // namespace

void BuildRedBarPlace(const Site& site) {
    site.Ground({-13, -5}, {6, 0}, Footing::Paving, palette::sandstone);
    // The front wall comes to z = -5, at the back edge of the paving, and the bar spans x from -12
    // to 6.
    Building(site.At({-3, 0, -5}));
    Alley(site);
    // In the bar's own frame these are -6.4, -3.2 and 6.4, so the tables line up with three of its
    // four awnings.
    for (const float x : {-9.4f, -6.2f, 3.4f}) props::CafeTable(site.At({x, 0, -2.2f}));
    props::SandwichBoard(site.At({-.6f, 0, -1.2f}, -15), {"COLD BEER", "HOT CARDS"});
    for (const float z : {-9.f, -18.f, -27.f}) props::AnyTree(site.At({-17, 0, z}), 1.25f);
    props::Hedge(site, {-19.5f, -31}, {-5.2f, -31}, 1.6f);
    site.Point("faint spot 2", {-15.4f, 0, -13.5f}, -100);

    Node& lights = site.Point("bar night lights", {-3, 3, -2.5f});
    Light& glow = lights.Add<Light>();
    glow.color = Rgb(0xff6a55);
    glow.intensity = .5f;
    // The red glow is made ready here but stays off until the point is activated by its name; the
    // neon signs are drawn either way.
    lights.SetActive(false);
}

}  // namespace forecourt
