/*
 * Paints the town from above in map units and lays the names of its places over the picture. Share
 * and Spot turn points of the town's plan into shares of the map and spots on it, and both the
 * painting and the names go through them, so that they agree. PaintMap paints in layers: plots
 * with their roofs, then roads, then the trees and houses of the open land, then the bus stops.
 * OnTownMap gives other screens the same conversion as an anchor.
 */
#include "content/screens/TownMap.h"

#include "content/models/Palette.h"
#include "content/places/TownPlan.h"
#include "content/screens/Theme.h"
#include "engine/render/MeshBuilder.h"

namespace forecourt {

namespace {

using namespace plan;

constexpr Vec2 mapSize{1240, 680};
/// The (x, z) of its top left and bottom right corners.
constexpr Vec2 northWest{-80, 168}, southEast{232, -104};
constexpr Color meadow = Rgb(0xa9c877), lawn = Rgb(0x8dba62), yard = Rgb(0xe9dfc8), road = Rgb(0x6b7280);
constexpr float roadOnMap = 24, bendOnMap = 46;

// North is the greater z but the map's y runs down, so both the difference and the span are
// negative in z and the share comes out positive. The plan's origin gives (80 / 312, -168 / -272),
// about (.26, .62), which Spot turns into (318, 420).
Vec2 Share(Vec3 point) { return (Vec2(point.x, point.z) - northWest) / (southEast - northWest); }
Vec2 Spot(Vec3 point) { return Share(point) * mapSize; }
Vec2 Spot(float x, float z) { return Spot({x, 0, z}); }
// Sorts the corners, since a corner with the smaller z lands lower on the map and a turned plot
// can swap left and right too.
Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

void Disc(Overlay& map, Vec2 centre, float radius, Color color) {
    map.Box({centre - radius, centre + radius}, {.color = color, .corners = radius});
}

// Luck from 0 to 1 gives a radius of 10 to 17 and blends the colour of the leaves. The shadow has
// to come first and the light patch last, as each disc covers the one before.
void Tree(Overlay& map, Vec2 at, float luck) {
    const float radius = 10 + 7 * luck;
    const Color leaves = Lerp(palette::leaves[2], palette::leaves[0], luck);
    Disc(map, at + Vec2(2, 4), radius, theme::ink.WithAlpha(.16f));
    Disc(map, at, radius, leaves);
    Disc(map, at - radius * .28f, radius * .5f, leaves.Shaded(1.13f));
}

/// Seen from above, with its ridge from left to right.
void Roof(Overlay& map, Vec2 centre, Vec2 size, Color tiles) {
    const Rect roof = Rect::Around(centre, size);
    map.Box({roof.min + Vec2(2, 4), roof.max + Vec2(2, 4)}, {.color = theme::ink.WithAlpha(.2f), .corners = 4});
    map.Box(roof, {.color = tiles, .corners = 4});
    map.Box({roof.min, {roof.max.x, centre.y}}, {.color = tiles.Shaded(1.18f), .corners = {4, 4, 0, 0}});
}

// Keeps scattered trees and houses off the roads and off the plots with a margin of 4. The test
// against the ring comes first because the road lines would otherwise run on across the whole map:
// a point on westRoad's x but 20 north of northRoad is open land.
bool IsOpenLand(Vec3 point) {
    constexpr float verge = 11;
    const auto isNear = [](float value, float line) { return std::abs(value - line) < verge; };
    const bool isInRing = point.x > westRoad - verge && point.x < eastRoad + verge && point.z > southRoad - verge &&
                          point.z < northRoad + verge;
    const bool isOnRoad =
        isInRing && (isNear(point.x, westRoad) || isNear(point.x, middleRoad) || isNear(point.x, eastRoad) ||
                     isNear(point.z, southRoad) || isNear(point.z, highStreet) || isNear(point.z, northRoad));
    return !isOnRoad && std::ranges::none_of(plots, [&](const Plot& plot) { return plot.Contains(point, 4); });
}

void PaintCountry(Overlay& map) {
    constexpr float cell = 12, rim = 7;
    // Walks from the top of the map down, so z falls from 161 while it is above -97. The rim keeps
    // whatever is painted around a point from reaching far over the map's edge.
    for (float z = northWest.y - rim; z > southEast.y + rim; z -= cell)
        for (float x = northWest.x + rim; x < southEast.x - rim; x += cell) {
            // Scatter is given nothing but a position, and the y of 0, 1 and 2 draws separate
            // numbers for one cell. They shift the point by up to 2 either way, which hides the
            // grid.
            const float luck = Scatter({x, 0, z}), more = Scatter({x, 1, z});
            const Vec3 point(x + 4 * more - 2, 0, z - 4 * Scatter({x, 2, z}) + 2);
            if (!IsOpenLand(point)) continue;
            const bool isInTown = x > westRoad && x < eastRoad && z > southRoad && z < northRoad;
            // Inside the ring, luck above .5 gives a house and below .42 a tree, and what lies
            // between stays empty. Outside it there are only trees. The index of the roof needs a
            // number below 1: .99 gives 2, but 1 would give 3.
            if (isInTown && luck > .5f)
                Roof(map, Spot(point), {32, 22}, palette::roofs[static_cast<int>(more * 3)]);
            else if (luck < .42f)
                Tree(map, Spot(point), more);
        }
}

void PaintPlots(Overlay& map) {
    for (const Plot& plot : plots) {
        if (plot.name == gardenBays.name) continue;
        const float half = plot.width / 2;
        // A plot's own frame has its front edge at z 0 and runs back to -depth. Two opposite
        // corners describe the land only while plots are turned by quarter turns.
        const Rect land = Between(Spot(plot.ToTown({-half, 0, 0})), Spot(plot.ToTown({half, 0, -plot.depth})));
        const Color color = plot.name == gardens.name ? lawn : yard;
        map.Box(land, {.color = color, .corners = 12, .borderWidth = 2, .borderColor = color.Shaded(.86f)});
    }
    map.Box(Rect::Around(Spot(gardens.ToTown({20, 0, -48})), {76, 36}), {.color = palette::water, .corners = 18});
    for (const Vec3& at : {Vec3(-26, 0, -50), Vec3(-14, 0, -46), Vec3(-27, 0, -12), Vec3(26, 0, -11), Vec3(14, 0, -14)})
        Tree(map, Spot(gardens.ToTown(at)), Scatter(at));
    // Adding 4 keeps the index from going negative, as -4 % 3 is -1 in C++. The nine shops take
    // colours 0, 1, 2 in turn.
    for (int shop = -4; shop <= 4; ++shop)
        Roof(map, Spot(square.ToTown({shop * 11.f, 0, -39})), {40, 24}, palette::roofs[(shop + 4) % 3]);
    Roof(map, Spot({0, 0, -13}), {84, 32}, palette::teal);
    Roof(map, Spot(fuelStation.ToTown({-12, 0, -16})), {76, 36}, palette::red);
}

void PaintRoads(Overlay& map) {
    const Rect ring = Between(Spot(westRoad, southRoad), Spot(eastRoad, northRoad));
    const auto stroke = [&](float width, Color color) {
        // A see-through box with a border stands for the ring. The box and its corners both grow
        // by half the stroke's width, so that strokes of different widths keep to the same centre
        // line.
        map.Box(Grown(ring, width / 2), {.color = color.WithAlpha(0),
                                         .corners = bendOnMap + width / 2,
                                         .borderWidth = width,
                                         .borderColor = color});
        map.Line(Spot(westRoad, highStreet), Spot(eastRoad, highStreet), width, color);
        map.Line(Spot(middleRoad, southRoad), Spot(middleRoad, northRoad), width, color);
    };
    // Widest first: 32 for the pale edge, 24 for the road over it, which leaves 4 showing on each
    // side, and then the thin bus route.
    stroke(roadOnMap + 8, palette::marking);
    stroke(roadOnMap, road);
    stroke(4, theme::action);
}

void PaintMap(Overlay& map, const Rect& rect) {
    const Overlay::Scope scope(map);
    // Everything below is painted in the map's own coordinates, as Spot returns them, so the
    // origin has to move to the map's corner first.
    map.Transform(Transform2D::Move(rect.min));
    PaintPlots(map);
    PaintRoads(map);
    PaintCountry(map);
    for (const BusStop& stop : busStops) {
        // The stop's position is moved by setback in the direction it faces, so the mark isn't at
        // the position itself, which is where OnTownMap puts a stop's button.
        const Vec2 kerb = Spot(stop.position + Yaw(stop.yaw) * axis::forward * setback);
        Disc(map, kerb, 16, theme::text);
        Disc(map, kerb, 11, palette::red);
    }
}

// The name is centred on a point of the plot's middle line, with along as the share of its depth
// from the front. The square uses .38 to keep its name in front of the row of shops.
Widget PlaceName(const Plot& plot, const char* icon, const char* key, float along = .5f) {
    constexpr Color lettering = Rgb(0x39465a);
    return Column({Icon(icon, 32).Tinted(lettering), QuietText(key).Bold().Tinted(lettering).OneLine()})
        .AlignChildren(Align::Centre)
        .At(OnTownMap(plot.ToTown({0, 0, -plot.depth * along})))
        .Pivot({.5f, .5f});
}

}  // namespace

// Both corners of the anchor are the same point, so it fixes a place and no size.
Anchor OnTownMap(Vec3 townPoint) { return {Share(townPoint), Share(townPoint)}; }

// The size has to stay mapSize: PaintMap takes only the corner of its rectangle and doesn't scale
// to it, while the names are placed by shares.
Widget TownMap() {
    return Stack({
                     PlaceName(gardens, "park", "ui_place_gardens"),
                     PlaceName(square, "local_cafe", "ui_place_square", .38f),
                     PlaceName(workshops, "build", "ui_place_workshops"),
                     PlaceName(junkyard, "recycling", "ui_place_junkyard"),
                     PlaceName(auctionHall, "gavel", "ui_place_auction"),
                     PlaceName(racers, "sports_score", "ui_place_racers"),
                 })
        .Named("town map")
        .Size(mapSize.x, mapSize.y)
        .Background(meadow)
        .Rounded(theme::controlRadius)
        .Painted(PaintMap);
}

}  // namespace forecourt
