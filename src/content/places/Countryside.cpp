/*
 * Rings the town with a hedge, solid barriers, trees, hills and clouds. BuildCountryside moves to
 * the middle of the town's plan, and the helpers work from there in half extents. Hills takes the
 * corners of its net from Land and its colours from HillInk. HillsUnderSnow runs through the same
 * rings and wood steps with the same HillInk, so the two must go on sharing it for the snow to
 * match the inks drawn.
 */
#include "content/places/Countryside.h"

#include <algorithm>

#include "content/models/props/Fences.h"
#include "content/models/props/Plants.h"
#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

using namespace plan;
using namespace props;

constexpr Vec2 half{(eastEdge - westEdge) / 2, (northEdge - southEdge) / 2};
constexpr Vec3 centre{(eastEdge + westEdge) / 2, 0, (northEdge + southEdge) / 2};

/// One side of the town's edge, which runs along x with the town at +z.
void Edge(const Site& site, float halfLength) {
    // Thick and high enough for the fastest car, however it comes.
    constexpr float thickness = 12, height = 40, longestBarrier = 48;
    Hedge(site, {-halfLength, 0}, {halfLength, 0}, 1.9f);
    // The barriers run one thickness past both ends, so that neighbouring sides overlap at the
    // corners and leave no gap. Their inner face lies on the hedge's line, and as each box is
    // centred on the ground, half of its doubled height stands above it.
    Divide(-halfLength - thickness, halfLength + thickness, longestBarrier, [&](float from, float to) {
        Node& barrier = site.Point("barrier", {(from + to) / 2, 0, -thickness / 2}).SetLayer(layer::ignoreRays);
        barrier.Add<Collider>(BoxShape{{to - from, 2 * height, thickness}});
    });
    Spread(-halfLength, halfLength, 15, [&](float x) {
        const Site spot = site.At({x + 8 * site.Luck(x), 0, -2 - 3 * site.Luck(-x)});
        if (spot.Luck(5) < .45f) return AnyTree(spot, 1.7f);
        Tree(spot, TreeKind::Pine, 1.3f + .6f * spot.Luck(6));
    });
}

// Land splits the spokes evenly over four sides, so their number must stay a multiple of 4.
constexpr int spokes = 64, rings = 8;

/// A corner of the hills' net, whose first ring runs round the town's edge.
Vec3 Land(int spoke, int ring) {
    constexpr int perSide = spokes / 4;
    constexpr std::array<Vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const int side = spoke / perSide;
    // Spoke 24 is on side 1, halfway along, which gives the corner mix (1, 0) and so the middle of
    // the +x side, 5 beyond the edge. Spoke 64 wraps round to the corner of spoke 0, which closes
    // the net.
    const Vec3 edge = OnGround(
        (half + 5.f) * Lerp(corners[side % 4], corners[(side + 1) % 4], static_cast<float>(spoke % perSide) / perSide));
    const auto step = static_cast<float>(ring);
    // The rings widen as they go out: ring 1 lies 19.5 from the first, ring 2 lies 50 and ring 8
    // lies 464.
    const float out = step * (14 + 5.5f * step);
    const Vec3 point = edge + Direction(edge) * out;
    // The swell stays within 1.5 either way, which changes the slope by at most .0825. That is
    // less than the .13 it starts from, so no hill dips below the first ring.
    const float swell =
        std::sin(point.x * .016f + 1) * std::cos(point.z * .019f) + .5f * std::sin((point.x + point.z) * .031f);
    return point + axis::up * (out * (.13f + .012f * step + .055f * swell) - .05f);
}

/// The hillsides come in a few steps from meadow to wood, so that snow can find each of their inks.
constexpr int woodSteps = 6;

// The farthest cells drawn are of ring 7, where this gives 4/6, so they still keep a third of
// their own colour.
float Haze(int ring) { return InverseLerp(3, 9, static_cast<float>(ring)); }

Color HillInk(int woods, int ring) {
    constexpr Color meadow = Rgb(0xa9b85c), wood = Rgb(0x5f9455), haze = Rgb(0x3f6f94);
    const Color color = Lerp(Lerp(meadow, wood, static_cast<float>(woods) / (woodSteps - 1)), haze, Haze(ring));
    return ring == 0 ? Lerp(palette::grass, color, .5f) : color;
}

void Hills(const Site& site) {
    for (int spoke = 0; spoke < spokes; ++spoke) {
        MeshBuilder& pen = site.FlatBody();
        for (int ring = 0; ring < rings; ++ring) {
            const Vec3 a = Land(spoke, ring), b = Land(spoke + 1, ring), c = Land(spoke + 1, ring + 1),
                       d = Land(spoke, ring + 1);
            const float woodedness = .5f + .3f * std::sin(a.x * .03f + a.z * .023f) + .5f * (Scatter(a) - .5f);
            // Rounding to a step keeps the inks few enough to list: a woodedness of .64 gives 3.2
            // and so step 3. The clamp catches noise that strays past either end.
            const int woods = std::clamp(static_cast<int>(std::lround(woodedness * (woodSteps - 1))), 0, woodSteps - 1);
            pen.Ink(HillInk(woods, ring)).Polygon({a, b, c}, axis::up).Polygon({a, c, d}, axis::up);
            if (ring > 4 || woodedness < .5f) continue;
            for (float tree = 0; tree < 4; ++tree) {
                const float luck = Scatter(a + tree), size = 1 + .12f * static_cast<float>(ring) + .5f * luck;
                // The first two trees stand in triangle a, b, c and the other two in a, c, d.
                // These are the triangles drawn above, so the feet lie on the slope.
                const Vec3 foot = Lerp(a, Lerp(tree < 2 ? b : d, c, Scatter(c + tree)), .3f + .7f * luck);
                pen.Ink(palette::needles.Shaded(.9f + .25f * luck)).At(Place(foot, luck * 360, size), [&] {
                    pen.Lathe({{2.6f, -1}, {0, 8}}, 4);
                });
            }
        }
    }
}

void Clouds(const Site& site) {
    Spread(0, 360, 22, [&](float bearing) {
        const Site sky = site.At({}, bearing + 10 * site.Luck(bearing));
        MeshBuilder& pen = sky.FlatBody().Ink(0xffffff, Surface::Cloud);
        pen.At(Place({0, 190 + 210 * sky.Luck(bearing + 1), 820}, 0, 22 + 22 * sky.Luck(bearing + 2)), [&] {
            // Five puffs in a row, largest in the middle, with the second and fourth set to
            // opposite sides.
            for (float puff = -2; puff <= 2; ++puff) {
                const float size = 1.15f - .3f * std::abs(puff) + .3f * sky.Luck(bearing + puff * 7);
                pen.Lump({puff * .85f, 0, std::fmod(puff, 2.f) * .3f}, Vec3(1.1f, .8f, 1) * size, puff == 0 ? 3 : 2,
                         -.15f, .9f);
            }
        });
    });
}

}  // namespace

std::vector<std::pair<Color, Color>> HillsUnderSnow(Color snow, Color farSnow) {
    std::vector<std::pair<Color, Color>> inks;
    // Nearer rings come first, so an ink that two rings share is listed once, with the nearer
    // ring's snow.
    for (int ring = 0; ring < rings; ++ring)
        for (int woods = 0; woods < woodSteps; ++woods)
            if (const Color ink = HillInk(woods, ring);
                std::ranges::find(inks, ink, &std::pair<Color, Color>::first) == inks.end())
                inks.emplace_back(ink, Lerp(snow, farSnow, Haze(ring)));
    return inks;
}

void BuildCountryside(const Site& town) {
    const Site site = town.Part("countryside", centre);
    for (float yaw : {0, 180}) {
        // Two opposite sides each time round. The quarter turn swaps the extents: those sides lie
        // half.x away and are half.y long to either hand.
        Edge(site.At({}, yaw).At({0, 0, -half.y}), half.x);
        Edge(site.At({}, yaw + 90).At({0, 0, -half.x}), half.y);
    }
    Hills(site);
    Clouds(site);
}

}  // namespace forecourt
