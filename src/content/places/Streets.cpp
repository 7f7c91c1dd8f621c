/*
 * Builds the ground of the town from the road lines of the plan: asphalt, markings, kerbs,
 * pavements and grass, both as seen and as floor to move on. Kerbs are lists of stations, each a
 * point with its direction inland; Kerbline makes them, and Pavement turns neighbouring pairs into
 * bands, slabs and one floor mesh. Block uses this for the land inside the ring road and Outskirts
 * for the land outside. TownRoads derives the centre lines from the same plan numbers, without
 * using anything that BuildStreets made.
 */
#include "content/places/Streets.h"

#include <fmt/format.h>

#include "content/models/Site.h"
#include "content/places/TownPlan.h"
#include "engine/navigation/RoadMap.h"

namespace forecourt {
namespace {

using namespace plan;

constexpr float halfRoad = roadWidth / 2, kerbWidth = .22f;
/// The grass lies a hair under the pavements and under every patch of ground.
constexpr float grassHeight = -.02f;
/// How far into the road the unseen slope of a kerb reaches.
constexpr float kerbSlope = .5f;
// The centre line's radius at a bend, 14. The inner kerb at 10 and the outer one at 18 share its
// centre.
constexpr float ringRadius = bendRadius + halfRoad;
constexpr float tileSize = 24, longestStraight = 14;
constexpr Color roadworksYellow = Rgb(0xe6bf55);

/// A point of a kerb, and the way from there onto its pavement.
struct Station {
    Vec3 position, inland;
    // A negative distance goes out onto the road.
    Vec3 At(float distance, float y = 0) const { return position + inland * distance + axis::up * y; }
};

// The direction is blended without being made unit length again. That way a point at a given
// distance inland lies on the straight line between the same points of both stations, and pieces
// cut from one segment join without gaps.
Station Between(const Station& a, const Station& b, float share) {
    return {glm::mix(a.position, b.position, share), glm::mix(a.inland, b.inland, share)};
}

/// The stations round a rectangle with rounded corners, clockwise from its north-east one, with the land inside.
std::vector<Station> Kerbline(Vec2 low, Vec2 high, std::array<float, 4> radii) {
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    std::vector<Station> line;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 centre = (low + high) / 2.f + corners[i] * ((high - low) / 2.f - radii[i]);
        const float steps = radii[i] > junctionRadius ? 9 : 6;
        for (float step = 0; step <= steps; ++step) {
            const Vec3 out = Yaw(90 * (static_cast<float>(i) + step / steps)) * axis::forward;
            line.push_back({OnGround(centre) + out * radii[i], -out});
        }
    }
    // Repeating the first station closes the ring, so users can walk pairs i and i + 1 without
    // wrapping round.
    line.push_back(line.front());
    return line;
}

// A kerb is 3 m before the plots' fronts, inside the 4 m that the plan's own test allows. No
// margin is added, so only the driveway's own width counts.
bool IsDriveway(Vec3 kerbPoint) {
    return std::ranges::any_of(plots, [&](const Plot& plot) { return plot.IsDriveway(kerbPoint); });
}

// The pairs hold a distance inland and a height. The direction leans a little towards the road, so
// that it suits the steep face of a kerb as well as flat slabs.
void Band(MeshBuilder& pen, const Station& a, const Station& b, Vec2 inner, Vec2 outer) {
    pen.Polygon({a.At(inner.x, inner.y), b.At(inner.x, inner.y), b.At(outer.x, outer.y), a.At(outer.x, outer.y)},
                axis::up - a.inland * .1f);
}

/// Shows the slope that every kerb has.
void KerbRamp(MeshBuilder& pen, const Station& a, const Station& b) {
    Band(pen, a, b, {-kerbSlope, -kerbHeight}, {0, 0});
    // Closes both ends of the ramp with a triangle, each facing away from the other end.
    for (const auto& [end, other] : {std::pair{a, b}, {b, a}})
        pen.Polygon({end.At(-kerbSlope, -kerbHeight), end.At(0, -kerbHeight), end.At(0)},
                    end.position - other.position);
}

/// The kerbstones and slabs that are told apart from close by.
void Slabs(const Site& town, const Station& start, const Station& end) {
    constexpr float slabLength = 1.4f, joint = .014f, middle = (kerbWidth + pavementWidth) / 2, lift = .004f;
    const float length = glm::distance(start.position, end.position);
    MeshBuilder& pen = town.FlatFine();
    Divide(0, length, slabLength * 1.2f, [&](float from, float to) {
        const Station a = Between(start, end, (from + joint) / length), b = Between(start, end, (to - joint) / length);
        // Decided once per piece, at its middle, so a ramp begins and ends on a joint and may miss
        // the driveway's exact edge by part of a piece.
        const bool isDriveway = IsDriveway(Between(a, b, .5f).position);
        const auto ink = [&](Color color, float salt) -> MeshBuilder& {
            // The salt is a distance inland: it samples the scatter at another point for kerb,
            // inner slab and outer slab, which gives them separate tints.
            return pen.Ink(color.Shaded(.96f + .07f * Scatter(a.At(salt))), Surface::Ground);
        };
        Band(ink(palette::kerb, 0), a, b, {0, lift}, {kerbWidth, lift});
        if (isDriveway) KerbRamp(pen, a, b);
        const Color slab = isDriveway ? palette::concrete : palette::paving;
        Band(ink(slab, 1), a, b, {kerbWidth + 2 * joint, lift}, {middle - joint, lift});
        Band(ink(slab, 2), a, b, {middle + joint, lift}, {pavementWidth, lift});
    });
}

// Expects a closed line. Its floor is a single mesh with three vertices per station: the foot of
// the slope out in the road, the top of the kerb and the back of the pavement. The slope climbs
// .12 over half a metre all along the kerb, so wheels never meet an upright step, though it is
// only drawn at driveways.
void Pavement(const Site& town, const std::vector<Station>& line) {
    MeshShape walk;
    for (const Station& station : line)
        walk.vertices.insert(walk.vertices.end(),
                             {station.At(-kerbSlope, -kerbHeight), station.At(0), station.At(pavementWidth)});
    for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
        // Two quads join each station to the next, one for the slope and one for the walk. For the
        // first station they are 0, 3, 4 with 0, 4, 1, and 1, 4, 5 with 1, 5, 2.
        for (std::uint32_t corner : {3 * i, 3 * i + 1})
            walk.indices.insert(walk.indices.end(), {corner, corner + 3, corner + 4, corner, corner + 4, corner + 1});
        const float length = glm::distance(line[i].position, line[i + 1].position);
        // The step is a share of the segment: a side of 28 m is cut with a step of .5.
        Divide(0, 1, longestStraight / length, [&](float from, float to) {
            const Station a = Between(line[i], line[i + 1], from), b = Between(line[i], line[i + 1], to);
            MeshBuilder& pen = town.FlatBody();
            Band(pen.Ink(palette::paving.Shaded(.88f), Surface::Ground), a, b, {0, 0}, {pavementWidth, 0});
            Band(pen.Ink(palette::kerb.Shaded(.88f)), a, b, {-.05f, -kerbHeight}, {0, 0});
            Slabs(town, a, b);
        });
    }
    town.Floor(std::move(walk), Footing::Paving);
}

void Tiles(const Site& town, Vec2 low, Vec2 high, float y, Color color, Footing footing) {
    Divide(low.x, high.x, tileSize, [&](float x0, float x1) {
        Divide(low.y, high.y, tileSize,
               [&](float z0, float z1) { town.FlatBody().Ink(color, Surface::Ground).Flat({x0, z0}, {x1, z1}, y); });
    });
    // What is seen is cut into tiles, but the floor is one box from 2 m down up to the surface.
    town.Floor(OnGround(low, -2), OnGround(high, y), footing);
}

void Grass(const Site& town, Vec2 low, Vec2 high) {
    Tiles(town, low, high, grassHeight, palette::grass, Footing::Grass);
}

/// The land between four roads. Its `bend`-th corner, clockwise from the north-east, is a bend of the ring road.
void Block(const Site& town, Vec2 low, Vec2 high, std::size_t bend) {
    std::array<float, 4> radii;
    radii.fill(junctionRadius);
    radii[bend] = bendRadius;
    Pavement(town, Kerbline(low + halfRoad, high - halfRoad, radii));
    // The grass has square corners and runs on beneath the rounded pavement. At a bend of radius
    // 10 the kerb passes 4.14 m from the corner of the kerb lines and the tip of the grass lies
    // 4.24 m from it, so it is just covered. A bend radius above about 10.2 would let the grass
    // out into the road.
    Grass(town, low + setback, high - setback);
}

/// The pavement outside the ring road, and the grass from there to the edge of town.
void Outskirts(const Site& town) {
    constexpr float radius = bendRadius + roadWidth, beyondFence = 6;
    const Vec2 low(westRoad, southRoad), high(eastRoad, northRoad), middle = (low + high) / 2.f;
    std::vector<Station> line = Kerbline(low - halfRoad, high + halfRoad, {radius, radius, radius, radius});
    // Kerbline points inwards, but here the land lies outside the ring.
    for (Station& station : line) station.inland = -station.inland;
    Pavement(town, line);

    const Vec2 near = low - setback, far = high + setback;
    const Vec2 first = Vec2(westEdge, southEdge) - beyondFence, last = Vec2(eastEdge, northEdge) + beyondFence;
    Grass(town, first, {last.x, near.y});
    Grass(town, {first.x, far.y}, last);
    Grass(town, {first.x, near.y}, {near.x, far.y});
    Grass(town, {far.x, near.y}, {last.x, far.y});

    // What the bends leave between those rectangles and the pavement.
    MeshShape gussets;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Skips the straight sides, which are far longer than 18 m, while a step of an arc is
        // about 3.1 m. Each arc step makes a triangle with the square corner of the grass on its
        // side of town.
        if (glm::distance(line[i].position, line[i + 1].position) > radius) continue;
        const Vec3 a = line[i].At(pavementWidth, grassHeight), b = line[i + 1].At(pavementWidth, grassHeight);
        const Vec3 corner(a.x < middle.x ? near.x : far.x, grassHeight, a.z < middle.y ? near.y : far.y);
        town.FlatBody().Ink(palette::grass, Surface::Ground).Polygon({a, b, corner}, axis::up);
        for (Vec3 point : {a, b, corner}) {
            gussets.indices.push_back(static_cast<std::uint32_t>(gussets.vertices.size()));
            gussets.vertices.push_back(point);
        }
    }
    town.Floor(std::move(gussets), Footing::Grass);
}

/// Asphalt that reaches under the kerbs on every side.
void Asphalt(const Site& town, Vec2 from, Vec2 to, float margin) {
    Tiles(town, from - margin, to + margin, -kerbHeight, palette::asphalt, Footing::Asphalt);
}

void Manhole(const Site& site) {
    MeshBuilder& pen = site.FlatFine();
    for (float ring = 0; ring < 3; ++ring)
        pen.Ink(palette::asphalt.Shaded(ring == 1 ? .92f : .76f), Surface::Ground)
            .Disc({0, .01f + ring * .003f, 0}, .4f - ring * .1f, 10);
}

/// A zebra crossing over a road that runs along x, and the line at which traffic from +x waits.
void Crossing(const Site& road) {
    // The stripes lie side by side across the road. The waiting line covers only the +z half,
    // because traffic coming from +x keeps to that side.
    Spread(-halfRoad + .3f, halfRoad - .3f, 1,
           [&](float z) { road.Line({-1.4f, z}, {1.4f, z}, palette::marking, .52f); });
    road.Line({2.6f, .1f}, {2.6f, halfRoad - .5f}, palette::marking, .25f);
}

/// Paints a stretch of road between two junctions or bends.
void Markings(const Site& surface, Vec2 from, Vec2 to) {
    // A bend is an end on neither Middle Road nor High Street, which leaves the four outer corners
    // of the town.
    const auto isBend = [](Vec2 point) { return point.x != middleRoad && point.y != highStreet; };
    const float length = glm::distance(from, to), half = length / 2;
    // Each half is painted from its own end, so both ends share one set of distances. At a
    // junction the crossing is centred at 11.5 and its waiting line lies at 14.1; the centre
    // dashes start from 16, the first reaching back to 14.8.
    for (const auto& [end, other] : {std::pair{from, to}, {to, from}}) {
        const Site road = surface.Along(end, other);
        const float start = ringRadius + (isBend(end) ? 0 : 2);
        if (!isBend(end)) Crossing(road.At({halfRoad + junctionRadius + 1.5f, 0, 0}));
        Spread(start, half, 5, [&](float x) { road.Line({x - 1.2f, 0}, {x + 1.2f, 0}); });
        for (float side : {-1, 1}) {
            Divide(start, half, tileSize, [&](float x0, float x1) {
                road.Line({x0, side * (halfRoad - .62f)}, {x1, side * (halfRoad - .62f)}, roadworksYellow, .09f);
            });
            for (float track : {1.1f, 2.7f})
                road.Shade({(start + half) / 2, 0, side * track}, {(half - start) / 2, 0}, .7f, .06f);
        }
        Manhole(road.At({start + 3 + 8 * road.Luck(), 0, 1.9f}));
    }
}

// Covers the quarter turn clockwise from the first yaw. A dash of 10 degrees at a radius of 14 is
// about 2.4 m long, like those on the straights.
void BendMarkings(const Site& surface, Vec2 centre, float firstYaw) {
    const auto at = [&](float yaw) {
        const Vec3 out = Yaw(firstYaw + yaw) * axis::forward * ringRadius;
        return centre + Vec2(out.x, out.z);
    };
    Spread(0, 90, 18, [&](float yaw) { surface.Line(at(yaw - 5), at(yaw + 5)); });
}

/// Where the town's cars stand on offer: in the lane by the kerb, off the ring road and clear of crossings and
/// driveways, facing the way its traffic runs; and the spot of the first day's car, in the neighbourhood.
void OfferSpots(const Site& streets) {
    constexpr float fromKerb = 1.2f;
    constexpr float highStreetNorth = highStreet + halfRoad - fromKerb,
                    highStreetSouth = highStreet - halfRoad + fromKerb;
    constexpr float middleRoadWest = middleRoad - halfRoad + fromKerb,
                    middleRoadEast = middleRoad + halfRoad - fromKerb;
    const struct {
        Vec2 at;
        float yaw;
    } spots[] = {
        {{-10, highStreetNorth}, west}, {{2, highStreetNorth}, west},   {{-30, highStreetSouth}, east},
        {{middleRoadWest, 60}, south},  {{middleRoadWest, 78}, south},  {{middleRoadWest, 2}, south},
        {{middleRoadEast, 58}, north},  {{middleRoadEast, -12}, north},
    };
    // The numbers follow the order of the list, so a spot inserted before others renames those
    // after it. The height puts the points on the asphalt, not at pavement level.
    for (int id = 0; const auto& [at, yaw] : spots)
        streets.Point(fmt::format("town car spot {}", id++), OnGround(at, -kerbHeight), yaw);
    // Just past the neighbourhood's bus bay, its seller on the pavement short of the lamp, facing the shorter way
    // to the office.
    streets.Point("tutorial car spot", OnGround({14.6f, northRoad + halfRoad - fromKerb}, -kerbHeight), east);
}

}  // namespace

void BuildStreets(const Site& town) {
    constexpr std::array xs{westRoad, middleRoad, eastRoad}, zs{southRoad, highStreet, northRoad};
    // Paint is laid in a frame lowered to the asphalt, so the marking functions can work at height
    // 0.
    const Site streets = town.Part("streets"), surface = streets.At({0, -kerbHeight, 0});
    for (std::size_t i = 0; i < 3; ++i) {
        Asphalt(streets, {xs[i], southRoad}, {xs[i], northRoad}, halfRoad + .1f);
        Asphalt(streets, {westRoad, zs[i]}, {eastRoad, zs[i]}, halfRoad + .1f);
        // The strips miss the rounded corners of a junction, where the kerb starts to curve 10 m
        // from the centre. These squares reach 11.9 m and fill them.
        for (float z : zs) Asphalt(streets, {xs[i], z}, {xs[i], z}, 11.9f);
        for (std::size_t j = 0; j < 2; ++j) {
            Markings(surface, {xs[i], zs[j]}, {xs[i], zs[j + 1]});
            Markings(surface, {xs[j], zs[i]}, {xs[j + 1], zs[i]});
        }
    }
    BendMarkings(surface, {eastRoad - ringRadius, northRoad - ringRadius}, north);
    BendMarkings(surface, {eastRoad - ringRadius, southRoad + ringRadius}, east);
    BendMarkings(surface, {westRoad + ringRadius, southRoad + ringRadius}, south);
    BendMarkings(surface, {westRoad + ringRadius, northRoad - ringRadius}, west);

    // The last argument is the block's outer corner in Kerbline's order, the one that gets the
    // wide bend.
    Block(streets, {middleRoad, highStreet}, {eastRoad, northRoad}, 0);
    Block(streets, {middleRoad, southRoad}, {eastRoad, highStreet}, 1);
    Block(streets, {westRoad, southRoad}, {middleRoad, highStreet}, 2);
    Block(streets, {westRoad, highStreet}, {middleRoad, northRoad}, 3);
    Outskirts(streets);
    OfferSpots(streets);
}

// Returns world coordinates at the height of the asphalt, so the plan's origin is added here and
// must not be added again by a caller.
RoadMap TownRoads() {
    constexpr std::array xs{westRoad, middleRoad, eastRoad}, zs{southRoad, highStreet, northRoad};
    const auto onRoad = [](Vec2 point) { return origin + Vec3(point.x, -kerbHeight, point.y); };
    RoadMap roads;
    // The straights through their crossings, the outer ones ending where the ring road's bends begin.
    for (std::size_t i = 0; i < 3; ++i) {
        // Middle Road and High Street run to the centre lines of the roads they end at, which list
        // those same points as their middles. East Road runs from z -30 to 94, and the bend from
        // (146, 108) ends there, at (160, 94).
        const float inset = i == 1 ? 0 : ringRadius;
        roads.AddRoad({onRoad({xs[i], zs[0] + inset}), onRoad({xs[i], zs[1]}), onRoad({xs[i], zs[2] - inset})});
        roads.AddRoad({onRoad({xs[0] + inset, zs[i]}), onRoad({xs[1], zs[i]}), onRoad({xs[2] - inset, zs[i]})});
    }
    const std::pair<Vec2, float> bends[] = {{{eastRoad - ringRadius, northRoad - ringRadius}, 0},
                                            {{eastRoad - ringRadius, southRoad + ringRadius}, 90},
                                            {{westRoad + ringRadius, southRoad + ringRadius}, 180},
                                            {{westRoad + ringRadius, northRoad - ringRadius}, 270}};
    for (const auto& [centre, from] : bends) {
        std::vector<Vec3> arc;
        for (float turn = 0; turn <= 90; turn += 30) {
            const Vec3 out = Yaw(from + turn) * axis::forward * ringRadius;
            arc.push_back(onRoad(centre + Vec2(out.x, out.z)));
        }
        roads.AddRoad(arc);
    }
    return roads;
}

}  // namespace forecourt
