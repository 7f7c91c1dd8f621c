#pragma once

#include <array>
#include <string_view>

#include "engine/math/Math.h"

/// The town in numbers: metres from a free spot on the office floor, x east and z north. Pavements and plots lie at
/// height 0, and the roads a kerb below.
///
///              neighbourhood (1)  |  car market (2)    auction hall
///           +---------------------+---------------------------------+    North Road
///           |       gardens       |             square              | (3) fuel station
///     farm  +---------------------+---------------------------------+    High Street
///           |   dealership  (0)   |   workshops                     |     racers
///           +---------------------+---------------------------------+    South Road
///            container (5)  junkyard          (4) bar
///         West Road          Middle Road                        East Road
namespace forecourt::plan {

/// Where the plan's origin stands in the world.
inline constexpr Vec3 origin{-133, -1, 443};
/// A point of the office's space, which is the plan's own, in the world.
constexpr Vec3 InOffice(Vec3 point) { return origin + point; }

/// The yaw of something that faces that way.
inline constexpr float north = 0, east = 90, south = 180, west = 270;

// Roads, by their centre lines. Traffic keeps to the right.

inline constexpr float westRoad = -48, middleRoad = 40, eastRoad = 160;
inline constexpr float southRoad = -44, highStreet = 32, northRoad = 108;
inline constexpr float roadWidth = 8, pavementWidth = 3, kerbHeight = .12f;
/// From a road's centre line to the plots beside it.
inline constexpr float setback = roadWidth / 2 + pavementWidth;
/// The radius of the kerb at a junction, and of the inner kerb at a bend of the ring road.
inline constexpr float junctionRadius = 6, bendRadius = 10;

/// The fence round it all.
inline constexpr float westEdge = -104, eastEdge = 216, southEdge = -98, northEdge = 164;

/// A gap in the street furniture where cars cross the pavement, along the x of its plot.
struct Driveway {
    float x = 0, width = 0;
};

/// The land of one place. Its own frame starts in the middle of its front, at the back of the pavement, with +z
/// towards the street: it reaches from -width / 2 to width / 2 in x, and from -depth to 0 in z.
struct Plot {
    std::string_view name;
    Vec3 front;
    /// The side its street is on.
    float yaw;
    float width, depth;
    /// Those without a width do not exist.
    std::array<Driveway, 3> driveways{};

    Vec3 ToTown(Vec3 point) const { return front + Yaw(yaw) * point; }
    Vec3 FromTown(Vec3 point) const { return Yaw(-yaw) * (point - front); }
    bool Contains(Vec3 townPoint, float margin = 0) const {
        const Vec3 point = FromTown(townPoint);
        return std::abs(point.x) < width / 2 + margin && point.z < margin && point.z > -depth - margin;
    }
    /// Whether a point of the pavement is where cars cross it to this plot.
    bool IsDriveway(Vec3 townPoint, float margin = 0) const {
        const Vec3 point = FromTown(townPoint);
        return point.z > 0 && point.z < pavementWidth + 1 &&
               std::ranges::any_of(
                   driveways,
                   [&](const Driveway& way) {
                       return way.width > 0 && std::abs(point.x - way.x) < way.width / 2 + margin;
                   });
    }
};

/// The plan's origin is at (-3, 0, -25) of this plot. Middle Road runs along its +x side.
inline constexpr Plot dealership{"dealership", {3, 0, highStreet - setback}, north, 60, 46, {{{-20, 9}, {10, 9}}}};
inline constexpr Plot workshops{"workshops", {78, 0, highStreet - setback}, north, 62, 34, {{{-16, 14}, {16, 14}}}};
inline constexpr Plot container{"container", {-28, 0, southRoad - setback}, north, 26, 22, {{{-5, 7}}}};
inline constexpr Plot junkyard{"junkyard", {18, 0, southRoad - setback}, north, 56, 42, {{{0, 10}}}};
/// With the alley of the black market.
inline constexpr Plot bar{"bar", {100, 0, southRoad - setback}, north, 40, 32, {{{13, 8}}}};
inline constexpr Plot racers{"racers", {eastRoad + setback, 0, -8}, west, 44, 30, {{{0, 14}}}};
/// With the truck that takes cars to the tracks.
inline constexpr Plot fuelStation{"fuel station", {eastRoad + setback, 0, 72}, west, 50, 34, {{{-14, 11}, {14, 11}}}};
inline constexpr Plot auctionHall{"auction hall", {131, 0, northRoad + setback}, south, 42, 42, {{{-15, 8}}}};
inline constexpr Plot carMarket{"car market", {78, 0, northRoad + setback}, south, 58, 42, {{{0, 10}}}};
inline constexpr Plot neighbourhood{
    "neighbourhood", {-3, 0, northRoad + setback}, south, 72, 34, {{{-26, 6}, {4, 6}, {26, 6}}}};
inline constexpr Plot gardens{"gardens", {-4, 0, highStreet + setback}, south, 74, 62, {{{-20, 16}, {20, 16}}}};
/// The sellers' bays at the back of the gardens, which open on North Road.
inline constexpr Plot gardenBays{"garden bays", {16, 0, northRoad - setback}, north, 18, 7, {{{0, 16}}}};
inline constexpr Plot square{"square", {100, 0, highStreet + setback}, south, 106, 46, {{{-17, 9}, {17, 9}}}};

inline constexpr std::array plots{dealership,  workshops, container,     junkyard, bar,        racers, fuelStation,
                                  auctionHall, carMarket, neighbourhood, gardens,  gardenBays, square};

/// A shelter at the back of the pavement, facing its road.
struct BusStop {
    std::string_view name;
    Vec3 position;
    float yaw;
};

/// In the order of their travel point numbers.
inline constexpr std::array<BusStop, 6> busStops{{
    {"OFFICE", {23, 0, highStreet - setback}, north},
    {"NEIGHBOURHOOD", {8, 0, northRoad + setback}, south},
    {"CAR MARKET", {92, 0, northRoad + setback}, south},
    {"GAS STATION", {eastRoad + setback, 0, 72}, west},
    {"RED BAR", {84, 0, southRoad - setback}, north},
    {"CONTAINER", {-20, 0, southRoad - setback}, north},
}};

}  // namespace forecourt::plan
