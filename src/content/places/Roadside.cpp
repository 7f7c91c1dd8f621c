/*
 * Stands street furniture along the roads of the town plan. BuildRoadside hands each stretch
 * between two crossings to Furnish twice, once from either end, and Furnish follows the right-hand
 * kerb, setting lamps and, by chance, smaller things beside and between them. Those spots are
 * tested against the plan's driveways and bus stops, so they shift when the plan does. Corner
 * lamps, signposts, shelters and billboards go to fixed places without that test.
 */
#include "content/places/Roadside.h"

#include <fmt/core.h>

#include "content/models/props/Adverts.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/TownPlan.h"

namespace forecourt {
namespace {

using namespace plan;
using namespace props;

/// From a road's centre line to whatever stands along its kerb.
constexpr float kerbside = roadWidth / 2 + .6f;

// Takes town coordinates, as the plan does. Driveways count as 2 m wider at both ends. A stop's
// position is at the back of the pavement, so the distance is taken from 2 m in front of it, close
// to the line of the lamps, which clears about 4 m of kerb either way.
bool IsFree(Vec3 point) {
    constexpr float elbowRoom = 2, stopLength = 4;
    return std::ranges::none_of(plots, [&](const Plot& plot) { return plot.IsDriveway(point, elbowRoom); }) &&
           std::ranges::none_of(busStops, [&](const BusStop& stop) {
               return glm::distance(stop.position + Yaw(stop.yaw) * axis::forward * 2.f, point) < stopLength;
           });
}

/// The first spot from `x` on, along the right-hand kerb of `road`, that is in nobody's way. It faces the road.
Site FreeSpot(const Site& road, float x) {
    while (!IsFree(road.ToRoot({x, 0, -kerbside}))) ++x;
    return road.At({x, 0, -kerbside});
}

/// A slim tree in a pit, or a trough of flowers where a tree would hide a place's sign.
void Greenery(const Site& spot) {
    // The margin takes in the pavement before a plot: these spots are 4.7 m from the centre line,
    // and the plots begin at 7.
    const auto fronts = [&](const Plot& plot) { return plot.Contains(spot.ToRoot(), pavementWidth); };
    if (std::ranges::any_of(plots, fronts)) return Planter(spot);
    const Site pit = spot.At({0, 0, -.25f});
    pit.FlatDetail().Ink(palette::soil, Surface::Ground).Flat(Vec2(-.5f), Vec2(.5f), Site::paintHeight);
    Tree(pit, TreeKind::Birch, .95f);
}

/// Furnishes the right-hand side of a stretch of road. The lamps of its two sides alternate.
void Furnish(const Site& town, Vec2 from, Vec2 to) {
    constexpr float clearOfJunction = 15, lampSpacing = 30;
    const Site road = town.Along(from, to);
    // A 120 m stretch leaves 15 to 105, three pieces of 30, with lamps at 21, 51 and 81. Called
    // with its ends swapped, the other side gets 39, 69 and 99 on the same scale, so the lamps
    // alternate.
    Divide(clearOfJunction, glm::distance(from, to) - clearOfJunction, lampSpacing, [&](float start, float end) {
        const float lampX = Lerp(start, end, .2f);
        const Site lamp = FreeSpot(road, lampX);
        StreetLamp(lamp);
        const Site beside = lamp.At({1.2f, 0, 0}), between = road.At({Lerp(start, end, .75f), 0, -kerbside - .1f});
        if (lamp.Luck() < .3f) LitterBin(beside);
        if (lamp.Luck() > .8f) Hydrant(beside);
        // FreeSpot may have pushed the lamp on towards this spot, hence the distance check. The
        // spot itself is not moved: if it is taken, nothing is planted.
        if (IsFree(between.ToRoot()) && glm::distance(between.ToRoot(), lamp.ToRoot()) > 4 && lamp.Luck(1) < .7f)
            Greenery(between);
    });
}

void BusStops(const Site& town) {
    for (std::size_t number = 0; number < busStops.size(); ++number) {
        const BusStop& stop = busStops[number];
        const Site site = town.Part(fmt::format("bus stop {}", number), stop.position, stop.yaw);
        site.Ground({-2.2f, -1.6f}, {2.6f, 0}, Footing::Paving, palette::paving);
        BusShelter(site, stop.name);
        site.Point("arrival", {0, 0, 1.4f}, 90);

        // The bay is painted on the road, a kerb below the pavement. Its box is left open on the
        // kerb side.
        const Site bay = site.At({0, -kerbHeight, pavementWidth + 1.9f});
        for (float x : {-5, 5}) bay.Line({x, -1.2f}, {x, 1.2f}, palette::yellow);
        bay.Line({-5, 1.2f}, {5, 1.2f}, palette::yellow);
    }
}

void FingerPosts(const Site& town) {
    constexpr float corner = setback - .5f;
    FingerPost(town.At({middleRoad + corner, 0, highStreet - corner}),
               {{"CAR MARKET", north}, {"SQUARE", east}, {"JUNKYARD", south}, {"GARDENS", west}});
    FingerPost(town.At({middleRoad - 6, 0, northRoad + corner}),
               {{"AUCTION", east}, {"NEIGHBOURHOOD", west}, {"CENTRE", south}});
    FingerPost(town.At({middleRoad + corner, 0, southRoad + corner}),
               {{"RED BAR", east}, {"CONTAINER", west}, {"CENTRE", north}});
    FingerPost(town.At({eastRoad - corner, 0, highStreet + corner}),
               {{"GAS STATION", north}, {"RACERS", south}, {"CENTRE", west}});
}

void Billboards(const Site& town) {
    const Site boards = town.Part("billboards");
    Billboard(boards.At({-57, 0, -50}, 55));
    Billboard(boards.At({167, 0, -51}, 305));
    Billboard(boards.At({168, 0, 114}, 235));
    Billboard(boards.At({-56, 0, 114}, 125));
    Billboard(boards.At({55, 0, -55}, 345));
    HangAdverts(boards.GetNode());
}

}  // namespace

void BuildRoadside(const Site& town) {
    constexpr std::array xs{westRoad, middleRoad, eastRoad}, zs{southRoad, highStreet, northRoad};
    const Site roadside = town.Part("roadside");
    const auto bothSides = [&](Vec2 a, Vec2 b) {
        Furnish(roadside, a, b);
        Furnish(roadside, b, a);
    };
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            bothSides({xs[i], zs[j]}, {xs[i], zs[j + 1]});
            bothSides({xs[j], zs[i]}, {xs[j + 1], zs[i]});
        }
    // Junctions and bends have a lamp of their own.
    constexpr float corner = setback - .9f, ringRadius = bendRadius + roadWidth / 2;
    // The lamp stands north-west of the junction and faces south-east across it. No road leads
    // north from North Road, so there it takes the south-west corner and faces north-east.
    for (float z : zs)
        StreetLamp(
            roadside.At({middleRoad - corner, 0, z + (z == northRoad ? -corner : corner)}, z == northRoad ? 45 : 135));
    StreetLamp(roadside.At({westRoad - kerbside, 0, highStreet + 5}, east));
    StreetLamp(roadside.At({eastRoad + kerbside, 0, highStreet - 5}, west));
    for (float yaw : {0, 90, 180, 270}) {
        // For yaw 0 this is (1, 0, 1), the north-east bend at (160, 108). Its arc turns about
        // (146, 94), and the lamp stands 18.6 m from there, just outside the outer kerb, turned
        // back to face the road.
        const Vec3 outwards = glm::sign(Yaw(yaw + 45) * axis::forward);
        const Vec3 bend(outwards.x > 0 ? eastRoad : westRoad, 0, outwards.z > 0 ? northRoad : southRoad);
        const Site pivot = roadside.At(bend - Flat(outwards) * ringRadius, yaw + 20);
        StreetLamp(pivot.At({0, 0, ringRadius + kerbside}, 180));
    }
    FingerPosts(roadside);
    // Given the town and not the roadside part, so that the shelters' nodes hang directly under
    // the town.
    BusStops(town);
    Billboards(town);
}

}  // namespace forecourt
