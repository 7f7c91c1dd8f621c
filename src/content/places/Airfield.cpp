/*
 * Lays out an airfield whose runway serves as a 300 m drag strip, with the start line's middle on
 * the site and the cars running towards +z. BuildAirfield draws the ground first, then the walls
 * and the bank that close the strip in, then the boards, gantries, crowd and airport around it.
 * The parts share the constants below, so moving the finish or the bank moves what is placed from
 * them. Flat surfaces overlap and are told apart by small steps in height. At its end it sets down
 * named points that mark the places a race needs.
 */
#include <fmt/core.h>

#include "content/models/people/Person.h"
#include "content/models/props/Aviation.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Racing.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/Horizon.h"
#include "content/places/Tracks.h"

namespace forecourt {
namespace {

using namespace props;
using enum Surface;

/// The runway's half width and its ends; the walls either side of the lanes; the lanes' outer lines.
constexpr float runwayHalf = 23, runwayStart = -170, runwayEnd = 1990;
// A lane runs from the middle line to 5 on its side, with its cars at x = 2.4 or -2.4. That leaves
// 4 between the outer line and the wall.
constexpr float wallX = 9, laneEdge = 5;
/// Where the cars wait behind the start, the finish, and the bank that ends the run-out.
constexpr float backWall = -50, finish = 300, bank = 1850;
/// The grass that the runway lies in, as far as one sees it.
constexpr Vec2 fieldFrom{-420, -500}, fieldTo{420, 2400};

constexpr Color rubbered = Rgb(0x5d5c62), runwayConcrete = Rgb(0xaaa59c), fieldGrass = Rgb(0x8fae58);

// The layers here overlap, so their heights must keep their order: grass at -.05, mown stripes at
// -.03 and aprons at -.02, with the runway above them at 0.
void Field(const Site& site) {
    Divide(fieldFrom.x, fieldTo.x, 100, [&](float x0, float x1) {
        Divide(fieldFrom.y, fieldTo.y, 100, [&](float z0, float z1) {
            // The shade is drawn from the tile's own corner, so neighbouring tiles differ and the
            // field does not look like one flat sheet.
            const float luck = Scatter({x0, 0, z0});
            site.FlatBody().Ink(Lerp(fieldGrass, palette::grass, luck * .6f), Ground).Flat({x0, z0}, {x1, z1}, -.05f);
        });
    });
    // Mown stripes beside the runway, and the aprons before the hangars and the tower.
    for (const float side : {-1.f, 1.f})
        Divide(runwayStart, runwayEnd, 40, [&](float z0, float z1) {
            // Stripes alternate by their place along the runway: z0 = -170 gives 0 and a light
            // one, z0 = -130 gives 1 and a dark one.
            const bool isLight = static_cast<int>((z0 - runwayStart) / 40) % 2 == 0;
            site.FlatBody()
                .Ink(fieldGrass.Shaded(isLight ? 1.08f : .94f), Ground)
                .Flat({side * runwayHalf, z0}, {side * (runwayHalf + 30), z1}, -.03f);
        });
    site.FlatBody().Ink(palette::tarmac, Ground).Flat({-runwayHalf - 30, 10}, {-runwayHalf, 230}, -.02f);
    site.FlatBody().Ink(palette::tarmac, Ground).Flat({runwayHalf, 90}, {runwayHalf + 60, 170}, -.02f);
    BuildHorizon(site, fieldFrom, fieldTo, {.foot = fieldGrass, .woods = .4f, .steepness = .16f});
}

void Runway(const Site& site) {
    // The lanes and markings that follow are thin layers over this ground, from .008 upwards. Two
    // that overlap need different heights, or they flicker.
    site.Ground({-runwayHalf, runwayStart}, {runwayHalf, runwayEnd}, Footing::Asphalt, runwayConcrete);
    // The prepared lanes, dark with rubber where the cars launch.
    site.FlatBody().Ink(palette::asphalt, Ground).Flat({-wallX, backWall}, {wallX, finish + 40}, .008f);
    for (const float lane : {-2.4f, 2.4f}) {
        Spread(0, 90, 10, [&](float z) {
            // Full rubber at the start line, half at z = 50 and a tenth at z = 90. Dividing by 100
            // and not 90 keeps a trace in the last patch. The patches reach 5 either way, so those
            // 10 apart join into one track.
            const float fade = 1 - z / 100;
            for (const float track : {-.8f, .8f})
                site.FlatDetail()
                    .Ink(Lerp(palette::asphalt, rubbered.Shaded(.8f), fade), Ground)
                    .Flat({lane + track - .3f, z - 5}, {lane + track + .3f, z + 5}, .012f);
        });
        // The launch patch lies .001 below the two wheel tracks, so they stay visible across it.
        site.FlatDetail().Ink(rubbered, Ground).Flat({lane - 1.5f, -4}, {lane + 1.5f, 4}, .011f);
    }
    for (const float x : {-laneEdge, 0.f, laneEdge}) TrackLine(site, {x, backWall}, {x, finish}, .15f);
    TrackLine(site, {0, finish}, {0, bank}, .3f, palette::marking, 15);
    for (const float x : {-runwayHalf + 1, runwayHalf - 1}) TrackLine(site, {x, runwayStart}, {x, runwayEnd}, .5f);
    // The start, the line the cars stop at two metres behind it, and the finish's chequers.
    TrackLine(site, {-laneEdge, 0}, {laneEdge, 0}, .3f);
    TrackLine(site, {-laneEdge, -2}, {laneEdge, -2}, .1f, palette::yellow);
    for (const float lane : {-2.4f, 2.4f}) GroundText(site.At({lane, 0, -6}, 180), "START", .75f);
    // Only the dark squares are drawn, where row and column add up to an even number. The light
    // ones are the white strip below showing between them.
    MeshBuilder& chequers = site.FlatBody().Ink(palette::rubber, Ground);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 24; ++column)
            if ((row + column) % 2 == 0) {
                // 24 squares of .75 make 18, the full width between the walls, and two rows make
                // the strip's depth of 1.5. A change to one of these numbers needs the others to
                // follow.
                const float x = -wallX + .75f * static_cast<float>(column), z = finish + .75f * static_cast<float>(row);
                chequers.Flat({x, z}, {x + .75f, z + .75f}, Site::paintHeight);
            }
    // At half the paint's height, the white lies under the dark squares although it is drawn after
    // them.
    MeshBuilder& white = site.FlatBody().Ink(palette::marking, Ground);
    white.Flat({-wallX, finish}, {wallX, finish + 1.5f}, Site::paintHeight / 2);
    // The runway's threshold, beyond the cars' reach.
    Spread(-runwayHalf + 3, runwayHalf - 3, 3.2f, [&](float x) {
        site.FlatBody()
            .Ink(palette::marking, Ground)
            .Flat({x - .9f, runwayStart + 8}, {x + .9f, runwayStart + 38}, Site::paintHeight);
    });
    // Runway numbers give the heading in tens of degrees, so the two ends differ by 18. This one
    // is turned round like the START lettering, to be read when heading towards +z; the other is
    // read coming back.
    GroundText(site.At({0, 0, runwayStart + 55}, 180), "36", 12);
    GroundText(site.At({0, 0, bank - 60}), "18", 12);
}

/// Walls either side of the strip from behind the start to the bank, which no car leaves by.
void Walls(const Site& site) {
    // The barriers are red as far as 20 past the finish and take their default colour from there
    // to the bank.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 back{side * wallX, backWall}, end{side * wallX, bank};
        // The ends swap with the side so that the four track limits run one way round: across
        // behind the start towards +x, up the +x wall, back across at the bank and down the -x
        // wall. The strip thus lies on the same side of each of them.
        const Vec2 from = side > 0 ? back : end, to = side > 0 ? end : back;
        JerseyBarrier(site, {side * wallX, backWall}, {side * wallX, finish + 20}, palette::red);
        JerseyBarrier(site, {side * wallX, finish + 20}, {side * wallX, bank});
        TrackLimit(site, from + Vec2(side * .3f, 0), to + Vec2(side * .3f, 0));
        // Shade takes a middle and half sizes: from -50 to 300 the middle is 125 and the half
        // length 175.
        site.Shade({side * wallX, 0, (backWall + finish) / 2}, {.3f, (finish - backWall) / 2}, .5f, .2f);
    }
    // The tyres stop .4 short of the walls at both ends, and the limit runs .4 behind them.
    TyreWall(site, {-wallX + .4f, backWall}, {wallX - .4f, backWall}, palette::yellow);
    TrackLimit(site, {-wallX, backWall - .4f}, {wallX, backWall - .4f});
}

/// A sand trap, tyres, catch fencing and an earth bank at the end of the run-out.
void Bank(const Site& site) {
    // What a car meets, in order: gravel from z = 1730, pebbles from 1810, tyres at 1849.5, the
    // limit at 1850, the fence at 1851 and the earth from 1852.
    site.FlatBody().Ink(palette::gravel, Ground).Flat({-wallX, bank - 120}, {wallX, bank}, .01f);
    Pebbles(site, {-wallX + .5f, bank - 40}, {wallX - .5f, bank - 2}, 60);
    TyreWall(site, {-wallX + .4f, bank - .5f}, {wallX - .4f, bank - .5f});
    CatchFence(site, {-wallX - 4, bank + 1}, {wallX + 4, bank + 1}, 5);
    // The bank climbs 6 over a depth of 10, is level for 10 and falls again over 10. A slope of 6
    // in 10 has the normal {0, 1, -.6} in front and {0, 1, .6} behind, so a new height needs new
    // normals.
    MeshBuilder& earth = site.Body();
    earth.Ink(Lerp(palette::soil, palette::grass, .45f))
        .Polygon({{-40, 0, bank + 2}, {40, 0, bank + 2}, {40, 6, bank + 12}, {-40, 6, bank + 12}}, {0, 1, -.6f})
        .Ink(Lerp(palette::soil, palette::grass, .7f))
        .Flat({-40, bank + 12}, {40, bank + 22}, 6)
        .Polygon({{-40, 6, bank + 22}, {40, 6, bank + 22}, {40, 0, bank + 32}, {-40, 0, bank + 32}}, {0, 1, .6f});
    // The solid is a plain box of full height from the bank's foot, so it stops things at z = 1852
    // and does not follow the slope.
    site.Solid({-40, 0, bank + 2}, {40, 6, bank + 32});
    // Runs towards -x to carry on the loop begun in Walls.
    TrackLimit(site, {wallX + 1, bank}, {-wallX - 1, bank});
    for (const float side : {-1.f, 1.f}) {
        DistanceBoard(site.At({side * (wallX + 1.6f), 0, bank - 100}, 180), "STOP", palette::red, palette::trim);
        // The trees stand at y = 6 in the middle of the level top, which runs from bank + 12 to
        // bank + 22.
        Spread(side * 14, side * 38, 6,
               [&](float x) { DistantTree(site.At({x, 6, bank + 17}), TreeKind::Poplar, 1.3f); });
    }
}

void DistanceBoards(const Site& site) {
    for (const float side : {-1.f, 1.f}) {
        // These boards count up from the start, and the one at the finish is yellow.
        for (int metres = 50; metres <= 300; metres += 50) {
            const Site spot = site.At({side * (wallX + 1.6f), 0, static_cast<float>(metres)}, 180);
            DistanceBoard(spot, fmt::format("{}", metres), metres == 300 ? palette::yellow : palette::trim);
        }
        // Past the finish the boards count down to the bank. 1500 left stands at z = 350 and 250
        // left at z = 1600, so this row begins after the last board of the first.
        for (int left = 1500; left >= 250; left -= 250) {
            const Site spot = site.At({side * (wallX + 1.6f), 0, bank - static_cast<float>(left)}, 180);
            DistanceBoard(spot, fmt::format("{}", left), palette::navy, palette::trim);
        }
    }
}

void Gantries(const Site& site) {
    Gantry(site.At({0, 0, 1.5f}), {.word = "DRAG 300", .color = palette::red, .hasLights = true});
    // Half of the chequers' depth of 1.5 puts the gantry over their middle.
    Gantry(site.At({0, 0, finish + .75f}), {.word = "FINISH", .color = palette::navy, .isChequered = true});
    // The tyres stand between the lanes' outer lines and the walls, .9 before each gantry as the
    // cars come.
    for (const float z : {1.5f, finish + .75f})
        for (const float side : {-1.f, 1.f}) TyreStack(site.At({side * 7.2f, 0, z - .9f}), 4);
}

/// The crowd's side of the start, behind a catch fence, and the teams' side opposite.
void StartArea(const Site& site) {
    // Turned by 90, the stand faces the strip, and its own x runs along the strip towards -z.
    const Site stand = site.At({-15, 0, -8}, 90);
    Grandstand(stand, 26, palette::teal);
    CatchFence(site, {-wallX - 2, backWall + 6}, {-wallX - 2, 40});
    static constexpr Townsfolk crowd[] = {Townsfolk::Student, Townsfolk::Rocker, Townsfolk::Tourist,
                                          Townsfolk::Teacher, Townsfolk::Runner, Townsfolk::Artist};
    // The count must match the crowd above. People fill three rows in turn, each .45 higher and .8
    // further back: seat 4 sits in row 1 at 4 * 3.7 - 10 = 4.8 along, .9 up and 1.15 back.
    for (int seat = 0; seat < 6; ++seat) {
        const float row = static_cast<float>(seat % 3), along = static_cast<float>(seat) * 3.7f - 10;
        AddPerson(stand.Point("spectator", {along, .45f * (row + 1), -.35f - .8f * row}, 0), crowd[seat]);
    }
    FlagPole(site.At({-13, 0, 12}), palette::red, 9);
    FlagPole(site.At({-13, 0, -28}), palette::yellow, 9);
    // The teams' side: gazebos, a truck, tyres and barrels behind the right wall.
    TeamTruck(site.At({17, 0, -12}), palette::paints[1], "TORQUE TEAM");
    Gazebo(site.At({13.5f, 0, 3}), palette::red);
    Gazebo(site.At({13.5f, 0, -30}), palette::yellow);
    TyreStack(site.At({12.5f, 0, -6}), 4);
    TyreStack(site.At({12.9f, 0, -6.8f}), 3);
    Barrel(site.At({12.4f, 0, -35}), palette::red);
    Barrel(site.At({13.2f, 0, -35.6f}), palette::teal);
    TrafficCone(site.At({11, 0, 10}));
    // A floodlight shines towards its own +z, so the turn of side * -90 points both rows inwards
    // from outside the walls.
    for (const float side : {-1.f, 1.f})
        Spread(backWall + 5, finish + 40, 48,
               [&](float z) { Floodlight(site.At({side * 12.2f, 0, z}, side * -90), 11); });
    PoleSign(site.At({22, 0, 30}, -90), {{"AIRFIELD", "DRAG CLUB"}, {6, 2}, palette::navy, palette::yellow}, 2.5f);
}

void Airport(const Site& site) {
    constexpr Color hangarColours[] = {Rgb(0x8faac6), Rgb(0xb4d4d4), Rgb(0xe3a491)};
    constexpr const char* names[] = {"HANGAR 1", "HANGAR 2", "AERO CLUB"};
    for (int i = 0; i < 3; ++i) {
        // The hangars stand at z = 40, 115 and 190, at the outer edge of the apron that runs from
        // 10 to 230. Each plane is parked on that apron, 16 in front of its hangar's line.
        const float z = 40 + 75 * static_cast<float>(i);
        Hangar(site.At({-runwayHalf - 30, 0, z}, 90), {36, 30}, hangarColours[i], names[i]);
        LightPlane(site.At({-runwayHalf - 14, 1.25f, z - 8}, 70 + 25 * static_cast<float>(i)), palette::paints[i * 2]);
    }
    ControlTower(site.At({runwayHalf + 45, 0, 130}, -90));
    Windsock(site.At({runwayHalf + 8, 0, 260}));
    Windsock(site.At({-runwayHalf - 8, 0, 1200}));
    LightPlane(site.At({runwayHalf + 30, 1.25f, 105}, -120), palette::paints[2]);
    // Runway lights along both edges.
    for (const float side : {-1.f, 1.f})
        Spread(runwayStart, runwayEnd, 60, [&](float z) {
            site.At({side * (runwayHalf + .6f), 0, z})
                .Detail()
                .Ink(palette::iron)
                .Tube({}, {0, .45f, 0}, .05f, .05f, 4)
                .Ink(palette::bulb, Lamp)
                .Ball({0, .5f, 0}, Vec3(.1f), 4);
        });
    // Woods along the far edges of the field.
    for (const float side : {-1.f, 1.f})
        Spread(-450, 2350, 22, [&](float z) {
            // A scatter of .5 puts a tree at 320 from the middle, short of the field's edge at
            // 420. Kind and size draw on different salts, so one does not settle the other.
            const Site spot = site.At({side * (260 + 120 * Scatter({side, 0, z})), 0, z});
            DistantTree(spot, spot.Luck(3) < .5f ? TreeKind::Pine : TreeKind::Oak, 1.4f + spot.Luck(4), 1500);
        });
}

}  // namespace

void BuildAirfield(const Site& site) {
    Field(site);
    Runway(site);
    Walls(site);
    Bank(site);
    DistanceBoards(site);
    Gantries(site);
    StartArea(site);
    Airport(site);

    // The points share the site's axes unless turned. Both cars start 8 behind the line in the
    // middle of their lanes, with x matching the 2.4 used in Runway, and the flag woman is turned
    // round to face them.
    site.Point("race point");
    site.Point("race start");
    site.Point("my start", {2.4f, 0, -8});
    site.Point("ai start", {-2.4f, 0, -8});
    site.Point("flag woman", {0, 0, -1}, 180);
    site.Point("barrier", {0, 0, 3});
    site.Point("finish", {0, 0, finish});
    site.Point("run-out end", {0, 0, bank});
}

}  // namespace forecourt
