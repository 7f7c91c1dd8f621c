/*
 * Builds a speed course on a salt flat, with desert scenery round it. BuildDesertTrack lays the
 * ground first, then paints the course, closes the flat in with a bank, and sets dunes, mesas and
 * the paddock about it. The parts share no state but the constants below, in the site's own
 * coordinates, so moving the flat or the straight moves what is measured from them. The painted
 * layers lie a few millimetres apart in height, and that spacing decides which one shows on top.
 */
#include <fmt/core.h>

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

/// The whole salt flat is smooth enough to drive on, and a bank runs round it. The course is painted on it: a long
/// straight along x = 0 towards +z, a wide turn to the left at each end, and a return leg along x = -2 `turnRadius`.
constexpr Vec2 flatFrom{-330, -320}, flatTo{110, 3420};
// The course has to fit inside the flat. Its turns reach z = 3230 and z = -230, which is the end
// of the straight plus the radius plus half the width, and the return leg's far edge is at x =
// -250. A longer straight or a wider turn needs a larger flat.
constexpr float straightFrom = -100, straightTo = 3100, turnRadius = 120, courseHalf = 10;
constexpr float startLine = 8, speedTrap = 2500;
constexpr Vec2 sandFrom{-700, -700}, sandTo{480, 3800};

constexpr Color salt = Rgb(0xeee6d6), packedSalt = Rgb(0xdcd3c3), sand = Rgb(0xe2b97f), dust = Rgb(0xdcc09a);
constexpr Color redRock = Rgb(0xb9694a), paleRock = Rgb(0xd89a6a), haze = Rgb(0xe9cfb2);

void SaltFlat(const Site& site) {
    // The floor is laid under the salt alone, not under the wider sand, and its top is level with
    // the salt drawn at height 0.
    site.Floor(OnGround(flatFrom, -1), OnGround(flatTo), Footing::Gravel);
    // The sand also runs beneath the flat, so it is drawn 5 cm lower to keep the two from
    // flickering through each other. Each tile takes its shade from its own corner, which breaks
    // up the large plain surface.
    Divide(sandFrom.x, sandTo.x, 100, [&](float x0, float x1) {
        Divide(sandFrom.y, sandTo.y, 100, [&](float z0, float z1) {
            site.FlatBody().Ink(sand.Shaded(.94f + .1f * Scatter({x0, 1, z0})), Ground).Flat({x0, z0}, {x1, z1}, -.05f);
        });
    });
    Divide(flatFrom.x, flatTo.x, 55, [&](float x0, float x1) {
        Divide(flatFrom.y, flatTo.y, 55, [&](float z0, float z1) {
            site.FlatBody().Ink(salt.Shaded(.97f + .05f * Scatter({x0, 2, z0})), Ground).Flat({x0, z0}, {x1, z1});
        });
    });
    BuildHorizon(site, sandFrom, sandTo,
                 {.foot = sand, .land = Rgb(0xd9a872), .haze = haze, .woods = 0, .steepness = .07f});
}

/// A painted band along the course: the straights, and the turns in pieces of 6 degrees.
void CourseBand(const Site& site, float from, float to, float y, Color color) {
    for (const float x : {0.f, -2 * turnRadius}) {
        const float left = x == 0 ? -to : from, right = x == 0 ? -from : to;
        Divide(straightFrom, straightTo, 48, [&](float z0, float z1) {
            site.FlatBody().Ink(color, Ground).Flat({x + left, z0}, {x + right, z1}, y);
        });
    }
    // Both turns have their centre at x = -120, midway between the two straights. The far one
    // sweeps from 0 to 180 degrees, where the sine is positive and carries it beyond z = 3100, and
    // the near one from 180 to 360, beyond z = -100. Each is 30 flat pieces, and since a piece
    // ends at the angle where the next begins, no gaps open between them.
    for (const auto& [centreZ, start] : {std::pair{straightTo, 0.f}, {straightFrom, 180.f}})
        for (float angle = start; angle < start + 180; angle += 6) {
            const auto at = [&](float degrees, float reach) {
                const float radians = glm::radians(degrees);
                return Vec3(-turnRadius + reach * std::cos(radians), y, centreZ + reach * std::sin(radians));
            };
            site.FlatBody()
                .Ink(color, Ground)
                .Polygon({at(angle, turnRadius + from), at(angle, turnRadius + to), at(angle + 6, turnRadius + to),
                          at(angle + 6, turnRadius + from)},
                         axis::up);
        }
}

void Course(const Site& site) {
    // The heights rise in the order of painting: the packed salt at .006, the edge lines at .012
    // and the tyre tracks at .014. Two layers at one height would flicker where they overlap.
    CourseBand(site, -courseHalf, courseHalf, .006f, packedSalt);
    for (const float edge : {-courseHalf, courseHalf - .4f}) CourseBand(site, edge, edge + .4f, .012f, palette::rubber);
    // Tyre tracks down the middle of the straight, darkest where the cars set off.
    for (const float x : {-2.4f, 2.4f})
        Spread(-20, 400, 20, [&](float z) {
            // The share of packed salt grows with z, from .3 at z = 0 to .9 at z = 360, so the
            // tracks fade into the surface before they end. Pieces reach 10 either way at a
            // spacing of 20, so they meet end to end.
            site.FlatDetail()
                .Ink(Lerp(palette::asphalt, packedSalt, .3f + z / 600), Ground)
                .Flat({x - .35f, z - 10}, {x + .35f, z + 10}, .014f);
        });
    TrackLine(site, {-courseHalf, startLine}, {courseHalf, startLine}, .6f, palette::rubber);
    TrackLine(site, {-courseHalf, speedTrap}, {courseHalf, speedTrap}, .6f, palette::red);
    GroundText(site.At({0, 0, 30}, 180), "SALT MILE", 3);
    // Flags on poles along both edges, every hundred metres, and a cone every twenty-five.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (courseHalf + 2);
        Spread(straightFrom, straightTo, 25, [&](float z) {
            // The remainder is under 25 once in each hundred metres, so one marker in four is a
            // flag and the other three are cones.
            if (std::fmod(z - straightFrom, 100.f) < 25)
                site.At({x, 0, z})
                    .Detail()
                    .Ink(palette::iron)
                    .Tube({}, {0, 2.2f, 0}, .03f, .02f, 3)
                    .Ink(side > 0 ? palette::red : palette::navy)
                    .Box({0, 1.6f, -.01f}, {.7f, 2.15f, .01f});
            else
                TrafficCone(site.At({x, 0, z}));
        });
        Spread(straightFrom, straightTo, 100, [&](float z) {
            site.At({-2 * turnRadius + x, 0, z}).Detail().Ink(palette::iron).Tube({}, {0, 2.2f, 0}, .03f, .02f, 3);
        });
    }
    // Measured from the start line and not from the origin, so the boards stand at z = 1008, 2008
    // and 3008, the last still short of the turn at 3100.
    for (int km = 1; km <= 3; ++km)
        DistanceBoard(site.At({courseHalf + 5, 0, startLine + 1000.f * static_cast<float>(km)}, 180),
                      fmt::format("{} KM", km), palette::terracotta, palette::trim);
}

/// A bank of sand round the flat, which nobody drives over.
void Bank(const Site& site) {
    const Vec2 corners[] = {flatFrom, {flatTo.x, flatFrom.y}, flatTo, {flatFrom.x, flatTo.y}};
    for (int i = 0; i < 4; ++i) {
        // The corners are taken backwards on purpose: the run's direction decides which side the
        // bank lies on, and swapping the ends would turn it to the other side.
        const Vec2 from = corners[(i + 1) % 4], to = corners[i];
        TrackLimit(site, to, from);
        const Site run = site.Along(from, to);
        const float length = glm::distance(from, to);
        // Each bank runs 8 past its corners, a little more than the 7 its profile reaches out, so
        // that neighbouring banks overlap there. The quarter turn lays the prism's length along
        // the run.
        Divide(-8, length + 8, 48, [&](float start, float end) {
            MeshBuilder& pen = run.Body().Ink(dust);
            pen.At(Compose({}, Yaw(90)),
                   [&] { pen.Prism({{-.5f, -.1f}, {1.5f, 1.6f}, {3.5f, 1.8f}, {7, -.1f}}, start, end); });
        });
        // The marker posts stand on the crest. It climbs from 1.6 at a depth of 1.5 to 1.8 at 3.5,
        // so at 2.5 it is 1.7 high.
        Spread(0, length, 40, [&](float x) {
            run.At({x, 1.7f, -2.5f})
                .Detail()
                .Ink(palette::red)
                .Tube({}, {0, 1.2f, 0}, .05f, .05f, 4)
                .Ink(palette::trim)
                .Box({-.06f, .9f, -.06f}, {.06f, 1.15f, .06f});
        });
    }
}

/// A table mountain in bands of red rock, centred on the site.
void Mesa(const Site& site, float radius, float height) {
    MeshBuilder& pen = site.FlatBody();
    float y = 0, reach = radius;
    for (int band = 0; band < 4; ++band) {
        // The first band takes .35 of the height and the other three .22 each, 1.01 in all. Each
        // band narrows to .93 of its foot and the next starts at .9, which leaves a thin ledge
        // between them.
        const float rise = height * (band == 0 ? .35f : .22f);
        pen.Ink(Lerp(band % 2 ? paleRock : redRock, haze, .25f));
        pen.At(Compose({0, y, 0}, Yaw(site.Luck(static_cast<float>(band)) * 40)),
               [&] { pen.Lathe({{reach, 0}, {reach * .93f, rise}, {0, rise + .01f}}, 9); });
        y += rise;
        reach *= .9f;
    }
    // A skirt of fallen rock hides the foot of the lowest band. It starts half a metre below the
    // ground, so that no gap shows under its rim.
    pen.Ink(Lerp(redRock, haze, .1f))
        .Lathe({{radius * 1.5f, -.5f}, {radius, height * .2f}, {radius * .9f, height * .22f}}, 9);
}

void Dunes(const Site& site) {
    for (const float side : {-1.f, 1.f}) {
        const float edge = side > 0 ? flatTo.x + 12 : flatFrom.x - 12;
        Spread(sandFrom.y + 100, sandTo.y - 100, 70, [&](float z) {
            // One number sets the distance, size and shade of a dune together, so those farther
            // out are also larger and lighter. A luck of 0 puts the middle 37 beyond the flat, and
            // a luck of 1 puts it 67 beyond.
            const float luck = Scatter({side, 3, z});
            MeshBuilder& pen = site.FlatBody().Ink(sand.Shaded(.95f + .12f * luck));
            pen.Lump({edge + side * (25 + 30 * luck), -2, z}, {28 + 15 * luck, 6 + 8 * luck, 45}, 2, -.2f, .8f);
        });
    }
    Spread(flatFrom.x, flatTo.x, 60, [&](float x) {
        for (const float z : {flatFrom.y - 40, flatTo.y + 40})
            site.FlatBody().Ink(sand.Shaded(1.02f)).Lump({x, -2, z}, {40, 8, 26}, 2, -.2f, .8f);
    });
    const Vec3 mesas[] = {{330, 0, 250},  {-560, 0, 700},  {380, 0, 1300},  {-600, 0, 2100},
                          {400, 0, 2900}, {-250, 0, 3750}, {-300, 0, -640}, {230, 0, -560}};
    // The height is drawn from a shifted point, so that it does not simply follow the radius.
    for (const Vec3& at : mesas) Mesa(site.At(at), 70 + 50 * Scatter(at), 60 + 40 * Scatter(at + 1.f));
}

/// The dusty paddock beside the start, with its gantries, tents, trucks and the cacti round it.
void Paddock(const Site& site) {
    // The span leaves 3 on either side of the course, which also clears the flags and cones that
    // stand 2 outside its edges.
    Gantry(site.At({0, 0, startLine + 1}), {.halfSpan = courseHalf + 3,
                                            .height = 6,
                                            .word = "SALT FLAT SPEED WEEK",
                                            .color = palette::terracotta,
                                            .isChequered = true});
    Gantry(site.At({0, 0, speedTrap}), {.halfSpan = courseHalf + 3,
                                        .height = 6,
                                        .word = "CHECKPOINT",
                                        .color = palette::navy,
                                        .ink = palette::yellow});
    site.FlatBody().Ink(dust, Ground).Flat({25, -90}, {100, 110}, .004f);
    // This patch ends at x = -250, exactly where the return leg's far edge begins.
    site.FlatBody().Ink(dust, Ground).Flat({-330, -90}, {-250, 110}, .004f);
    // The teams stand at z = -60, -5 and 50. The names and tent colours are arrays of three, so a
    // fourth team needs an entry in both.
    for (int team = 0; team < 3; ++team) {
        const float z = -60 + 55 * static_cast<float>(team);
        TeamTruck(site.At({70, 0, z}), palette::paints[team + 3], std::array{"DUSTRUNNER", "MIRAGE", "SALTBACK"}[team]);
        Gazebo(site.At({60, 0, z + 9}), std::array{palette::yellow, palette::teal, palette::red}[team]);
        Barrel(site.At({58, 0, z - 4}), palette::red);
        Barrel(site.At({58.8f, 0, z - 4.6f}), palette::yellow);
        TyreStack(site.At({59.5f, 0, z + 1}), 4);
        Crate(site.At({62, 0, z - 5}, 15));
    }
    Windsock(site.At({35, 0, 40}));
    PoleSign(site.At({36, 0, -20}, -90), {{"SPEED WEEK", "PADDOCK"}, {6, 2}, palette::terracotta, palette::cream},
             2.5f);
    DistanceBoard(site.At({courseHalf + 5, 0, speedTrap - 200}, 180), "TRAP", palette::yellow, palette::rubber);
    site.Block({courseHalf + 6, 0, speedTrap - 3}, {courseHalf + 10, 2.6f, speedTrap + 3}, palette::walls[3]);
    site.Detail().Ink(palette::pane, LitWindow).Wall({-2, .9f}, {2, 2}, 0);
    Strew(site, {22, -120}, {110, 160}, 40, [](const Site& spot) {
        if (spot.ToRoot().x < 48 || spot.ToRoot().z > 120 || spot.ToRoot().z < -100 || spot.Luck(9) < .5f)
            return spot.Luck(7) < .5f ? Rock(spot, .4f + .5f * spot.Luck(8)) : Cactus(spot, .7f + .5f * spot.Luck(8));
        Cactus(spot, .8f + .6f * spot.Luck(8));
    });
}

}  // namespace

void BuildDesertTrack(const Site& site) {
    SaltFlat(site);
    Course(site);
    Bank(site);
    Dunes(site);
    Paddock(site);
    // The start point is left at the site's origin, in the middle of the main straight and 8 short
    // of the start line.
    site.Point("start");
}

}  // namespace forecourt
