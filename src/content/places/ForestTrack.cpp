#include <fmt/core.h>

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Racing.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/Horizon.h"
#include "content/places/Tracks.h"
#include "engine/render/Scenery.h"

namespace forecourt {
namespace {

using namespace props;
using enum Surface;

/// The circuit runs up the straight along x = 0 towards +z, turns left round a wide bend onto the return road, and
/// comes back down it to a second bend that leads onto the straight again.
constexpr float straightFrom = -150, straightTo = 3000, bendRadius = 150;
constexpr float roadHalf = 7, vergeEnd = 11, armcoAt = 11.2f;
constexpr float startLine = 8;
constexpr Vec2 groundFrom{-560, -420}, groundTo{260, 3270};

constexpr Color forestFloor = Rgb(0x6f8f48), verge = Rgb(0x8aa856);

/// The middle of the road, round the whole circuit, in the way the cars go, as points at most `step` apart.
std::vector<Vec2> Centreline() {
    std::vector<Vec2> line;
    const auto straight = [&](Vec2 from, Vec2 to) {
        Divide(0, 1, 24 / glm::distance(from, to), [&](float share, float) { line.push_back(Lerp(from, to, share)); });
    };
    const auto bend = [&](Vec2 centre, float fromAngle) {
        for (int step = 0; step < 36; ++step) {
            const float angle = glm::radians(fromAngle + 5 * static_cast<float>(step));
            line.push_back(centre + bendRadius * Vec2(std::cos(angle), std::sin(angle)));
        }
    };
    straight({0, straightFrom}, {0, straightTo});
    bend({-bendRadius, straightTo}, 0);
    straight({-2 * bendRadius, straightTo}, {-2 * bendRadius, straightFrom});
    bend({-bendRadius, straightFrom}, 180);
    return line;
}

/// The points of the line moved `offset` to the right of the way round, each along the mean of its two pieces.
std::vector<Vec2> Offset(const std::vector<Vec2>& line, float offset) {
    std::vector<Vec2> moved;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 way = glm::normalize(line[(i + 1) % count] - line[(i + count - 1) % count]);
        moved.push_back(line[i] + Vec2(way.y, -way.x) * offset);
    }
    return moved;
}

/// A band of ground between two offsets of the line, `y` above the ground, in one colour or in two by turns.
void Band(const Site& site, const std::vector<Vec2>& line, float from, float to, float y, Color color,
          Color other = {}) {
    const std::vector<Vec2> a = Offset(line, from), b = Offset(line, to);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t j = (i + 1) % line.size();
        const bool isOther = other != Color{} && i % 2;
        site.FlatBody()
            .Ink(isOther ? other : color, Ground)
            .Polygon({OnGround(a[i], y), OnGround(a[j], y), OnGround(b[j], y), OnGround(b[i], y)}, axis::up);
    }
}

/// Whether the piece of the line from point `i` on lies in a bend.
bool IsBend(const std::vector<Vec2>& line, std::size_t i) {
    const Vec2 point = line[i];
    return point.y > straightTo + .1f || point.y < straightFrom - .1f;
}

void Road(const Site& site, const std::vector<Vec2>& line) {
    Band(site, line, -vergeEnd, -roadHalf, .006f, verge);
    Band(site, line, roadHalf, vergeEnd, .006f, verge);
    Band(site, line, -roadHalf, roadHalf, .01f, palette::asphalt);
    for (const float edge : {-roadHalf + .25f, roadHalf - .5f})
        Band(site, line, edge, edge + .25f, .018f, palette::marking);
    // Kerbs round the bends, on both sides.
    std::vector<Vec2> bends;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsBend(line, i) || !IsBend(line, (i + 1) % line.size())) continue;
        for (const float side : {-1.f, 1.f}) {
            const Vec2 a = Offset(line, side * roadHalf)[i], b = Offset(line, side * roadHalf)[(i + 1) % line.size()];
            side > 0 ? Kerb(site, b, a, 1.3f) : Kerb(site, a, b, 1.3f);
        }
    }
    // The start and finish, and the grid's boxes behind it.
    MeshBuilder& chequers = site.FlatBody().Ink(palette::rubber, Ground);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 18; ++column) {
            const float x = -roadHalf + .78f * static_cast<float>(column),
                        z = startLine + .78f * static_cast<float>(row);
            chequers.Ink((row + column) % 2 ? palette::rubber : palette::marking, Ground)
                .Flat({x, z}, {x + .78f, z + .78f}, Site::paintHeight);
        }
    for (int slot = 0; slot < 4; ++slot) {
        const float x = slot % 2 ? -3 : 3, z = -8.f * static_cast<float>(slot) - 2;
        TrackLine(site, {x - 1.4f, z + 2.5f}, {x + 1.4f, z + 2.5f}, .2f);
        TrackLine(site, {x - 1.4f, z + 2.5f}, {x - 1.4f, z - .5f}, .2f);
        TrackLine(site, {x + 1.4f, z - .5f}, {x + 1.4f, z + 2.5f}, .2f);
    }
    GroundText(site.At({0, 0, 40}, 180), "FOREST RING", 2.4f);
}

/// Armco on both sides, with the unseen walls behind it, and tyres on the outside of the bends.
void Barriers(const Site& site, const std::vector<Vec2>& line) {
    const std::vector<Vec2> inner = Offset(line, -armcoAt), outer = Offset(line, armcoAt),
                            innerLimit = Offset(line, -armcoAt - .3f), outerLimit = Offset(line, armcoAt + .3f),
                            tyres = Offset(line, armcoAt - .7f);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t j = (i + 1) % line.size();
        const bool isPitWall = line[i].x == 0 && line[i].y >= -120 && line[j].y <= 220;
        Armco(site, inner[i], inner[j]);
        TrackLimit(site, innerLimit[j], innerLimit[i]);
        TrackLimit(site, outerLimit[i], outerLimit[j]);
        if (isPitWall) continue;
        Armco(site, outer[j], outer[i]);
        if (IsBend(line, i) && IsBend(line, j))
            TyreWall(site, tyres[j], tyres[i], i % 4 ? palette::red : palette::trim);
    }
    // The pit wall, with its fence, between the straight and the pit lane.
    JerseyBarrier(site, {armcoAt, -120}, {armcoAt, 220}, palette::trim);
    CatchFence(site, {armcoAt, -120}, {armcoAt, 220}, 3.2f);
}

void Signs(const Site& site) {
    for (const auto& [metres, colour] : {std::pair{300, palette::trim}, {200, palette::trim}, {100, palette::red}})
        for (const float side : {-1.f, 1.f}) {
            const float z = straightTo - static_cast<float>(metres);
            DistanceBoard(site.At({side * (armcoAt + 1.8f), 0, z}, 180), fmt::format("{}", metres), colour,
                          colour == palette::red ? palette::trim : palette::rubber);
            DistanceBoard(
                site.At({-2 * bendRadius + side * (armcoAt + 1.8f), 0, straightFrom + static_cast<float>(metres)}),
                fmt::format("{}", metres), colour, colour == palette::red ? palette::trim : palette::rubber);
        }
    for (int km = 1; km <= 2; ++km)
        DistanceBoard(site.At({-armcoAt - 1.8f, 0, startLine + 1000.f * static_cast<float>(km)}, 180),
                      fmt::format("{} KM", km), palette::navy, palette::trim);
    // Marshals along the straights and round the outside of the bends.
    Spread(straightFrom + 300, straightTo - 150, 600, [&](float z) {
        MarshalPost(site.At({armcoAt + 4, 0, z}, -90), palette::yellow);
        MarshalPost(site.At({-2 * bendRadius - armcoAt - 4, 0, z}, 90), palette::yellow);
    });
    for (const float angle : {30.f, 90.f, 150.f}) {
        const Vec2 out = Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        const Vec2 top = Vec2(-bendRadius, straightTo) + out * (bendRadius + armcoAt + 5);
        const Vec2 bottom = Vec2(-bendRadius, straightFrom) - out * (bendRadius + armcoAt + 5);
        MarshalPost(site.At(OnGround(top), 90 - angle + 180 + 90), palette::yellow);
        MarshalPost(site.At(OnGround(bottom), 90 - angle + 90), palette::yellow);
    }
}

/// The start and finish with its gantry, the grandstand opposite the pits, the pit garages and the paddock.
void Paddock(const Site& site) {
    Gantry(site.At({0, 0, startLine + .8f}), {.halfSpan = armcoAt + 1.2f,
                                              .height = 6.2f,
                                              .word = "FOREST RING",
                                              .color = palette::green,
                                              .isChequered = true});
    Grandstand(site.At({-armcoAt - 5, 0, 8}, 90), 40, palette::red);
    // The pit lane and the garages along it.
    site.FlatBody().Ink(palette::tarmac, Ground).Flat({armcoAt, -130}, {78, 230}, .008f);
    TrackLine(site, {armcoAt + 6, -120}, {armcoAt + 6, 220}, .15f, palette::yellow);
    const Site pits = site.At({armcoAt + 16, 0, 45}, -90);
    pits.Block({-60, 0, -10}, {60, 4.2f, 0}, palette::walls[0]);
    FlatRoof(pits.At({0, 4.2f, -5}), {120, 10}, palette::green, .8f, .6f);
    Spread(-56, 56, 8, [&](float x) {
        GarageDoor(pits.At({x, 0, 0}), {5.6f, 3.4f}, palette::steel);
        FeatherFlag(pits.At({x + 3.6f, 0, 1.2f}), palette::accents[static_cast<std::size_t>(x + 60) % 4], "PIT");
    });
    SignBoard(pits.At({0, 4.6f, .2f}), {{"PIT LANE"}, {9, 1.3f}, palette::green, palette::neon});
    // The paddock behind: the teams' trucks and tents.
    for (int team = 0; team < 4; ++team) {
        const float z = -80 + 45 * static_cast<float>(team);
        TeamTruck(site.At({52, 0, z}), palette::paints[team], std::array{"APEX", "TORQUE", "PISTON", "REDLINE"}[team]);
        Gazebo(site.At({46, 0, z + 10}), palette::paints[(team + 2) % 4]);
        TyreStack(site.At({44.5f, 0, z - 3}), 4);
        Barrel(site.At({45.5f, 0, z - 4}), palette::red);
    }
    for (const float z : {-100.f, -20.f, 60.f, 140.f}) Floodlight(site.At({armcoAt + 2.6f, 0, z}, -90), 9);
    for (const float z : {-60.f, 10.f, 80.f}) FlagPole(site.At({-armcoAt - 2, 0, z}), palette::yellow, 8);
}

/// Pines and broad-leaved trees either side of the road, all the way round, and the ground they stand on.
void Forest(const Site& site, const std::vector<Vec2>& line) {
    Divide(groundFrom.x, groundTo.x, 100, [&](float x0, float x1) {
        Divide(groundFrom.y, groundTo.y, 100, [&](float z0, float z1) {
            site.FlatBody()
                .Ink(forestFloor.Shaded(.92f + .16f * Scatter({x0, 0, z0})), Ground)
                .Flat({x0, z0}, {x1, z1});
        });
    });
    BuildHorizon(site, groundFrom, groundTo,
                 {.foot = forestFloor, .land = Rgb(0x7fa456), .woods = .9f, .steepness = .15f});
    using enum TreeKind;
    constexpr std::array kinds{Pine, Pine, Pine, Oak, Birch, Pine, Maple, Pine, Poplar};
    const std::size_t count = line.size();
    for (const float side : {-1.f, 1.f}) {
        const std::vector<Vec2> near = Offset(line, side * 15), far = Offset(line, side * 70);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            const bool isClear =
                line[i].x == 0 && line[i].y > (side > 0 ? -150.f : -40.f) && line[i].y < (side > 0 ? 240.f : 50.f);
            // Trees one sees one by one near the road, and a wall of cheap ones behind them.
            MeshBuilder woods;
            Spread(0, 1, 11 / glm::distance(line[i], line[j]), [&](float share) {
                const Vec2 front = Lerp(near[i], near[j], share), back = Lerp(far[i], far[j], share);
                const Vec3 luck{front.x, side, front.y};
                if (!isClear)
                    for (const float depth : {0.f, .16f}) {
                        const Site spot = site.At(OnGround(Lerp(front, back, depth + .1f * Scatter(luck + depth))));
                        DistantTree(spot, spot.Pick(kinds, depth), 1.1f + .7f * spot.Luck(depth + 1), 500);
                    }
                for (float depth = .35f; depth < 1; depth += .16f) {
                    const float chance = Scatter(luck + depth * 7), size = 1.2f + .8f * chance;
                    const Vec3 foot = OnGround(Lerp(front, back, depth + .1f * chance) + Vec2(6 * chance - 3, 0));
                    const bool isPine = chance < .7f;
                    woods.Ink(isPine ? palette::needles.Shaded(.85f + .3f * chance) : palette::leaves[2].Shaded(.9f))
                        .At(Place(foot, chance * 360, size), [&] {
                            if (isPine) return void(woods.Lathe({{2.2f, 1}, {0, 9}}, 5));
                            woods.Lump({0, 4.5f, 0}, {2.4f, 2.6f, 2.4f}, 1);
                        });
                }
            });
            site.Add({.near = woods.Build(), .viewDistance = 900});
        }
    }
}

}  // namespace

void BuildForestTrack(const Site& site) {
    const std::vector<Vec2> line = Centreline();
    site.Floor(OnGround(groundFrom, -1), OnGround(groundTo), Footing::Asphalt);
    Forest(site, line);
    Road(site, line);
    Barriers(site, line);
    Signs(site);
    Paddock(site);
    site.Point("start");
}

}  // namespace forecourt
