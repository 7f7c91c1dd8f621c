/*
 * Builds a net of 96 spokes and 8 rings of quads round a rectangle and plants trees on the nearer
 * ones. BuildHorizon asks Land for the four corners of a quad by spoke and ring number. Land gives
 * the same point for the same numbers, so neighbouring quads meet without gaps.
 */
#include "content/places/Horizon.h"

namespace forecourt {
namespace {

constexpr int spokesASide = 24, spokes = 4 * spokesASide, rings = 8;

/// A corner of the hills' net, whose first ring runs round the rectangle.
Vec3 Land(Vec2 centre, Vec2 half, float steepness, int spoke, int ring) {
    constexpr std::array<Vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    // The last quad asks for spoke 96, which wraps to side 0 at fraction 0, the same corner as
    // spoke 0, and so closes the ring.
    const int side = spoke / spokesASide % 4;
    const Vec2 edge =
        half * Lerp(corners[side], corners[(side + 1) % 4], static_cast<float>(spoke % spokesASide) / spokesASide);
    const auto step = static_cast<float>(ring);
    // Rings widen as they go out: ring 1 lies 41 m from the edge, ring 2 104 m and ring 8 944 m.
    // Ring 0 stays on the rectangle, sunk by .3.
    const float out = step * (30 + 11 * step);
    // Dividing by `half` needs a rectangle with some extent along both axes.
    const Vec3 point = OnGround(centre + edge) + Direction(OnGround(edge / half)) * out;
    const float swell =
        std::sin(point.x * .008f + 1) * std::cos(point.z * .0095f) + .5f * std::sin((point.x + point.z) * .016f);
    return point + axis::up * (out * (steepness + .006f * step + .055f * swell) - .3f);
}

}  // namespace

void BuildHorizon(const Site& site, Vec2 from, Vec2 to, const HorizonStyle& style) {
    const Vec2 centre = (from + to) / 2.f, half = glm::abs(to - from) / 2.f;
    const auto land = [&](int spoke, int ring) { return Land(centre, half, style.steepness, spoke, ring); };
    for (int spoke = 0; spoke < spokes; ++spoke) {
        MeshBuilder& pen = site.FlatBody();
        for (int ring = 0; ring < rings; ++ring) {
            const Vec3 a = land(spoke, ring), b = land(spoke + 1, ring), c = land(spoke + 1, ring + 1),
                       d = land(spoke, ring + 1);
            const float woodedness = style.woods + .3f * std::sin(a.x * .015f + a.z * .012f) + .5f * (Scatter(a) - .5f);
            const Color color = Lerp(Lerp(style.land, style.trees.Shaded(1.25f), Clamp01(woodedness) * .6f), style.haze,
                                     InverseLerp(2, 9, static_cast<float>(ring)));
            pen.Ink(ring == 0 ? Lerp(style.foot, color, .5f) : color)
                .Polygon({a, b, c}, axis::up)
                .Polygon({a, c, d}, axis::up);
            // Noise is added to `woods`, so `woods` is tested by itself too, to keep a style with
            // 0 bare.
            if (ring > 4 || woodedness < .5f || style.woods <= 0) continue;
            for (float tree = 0; tree < 4; ++tree) {
                const float luck = Scatter(a + tree), size = 1.6f + .3f * static_cast<float>(ring) + luck;
                // Two trees go to each triangle: a point between `a` and the far edge lies in the
                // triangle's plane, so the foot is on the slope.
                const Vec3 foot = Lerp(a, Lerp(tree < 2 ? b : d, c, Scatter(c + tree)), .3f + .7f * luck);
                pen.Ink(Lerp(style.trees.Shaded(.9f + .25f * luck), style.haze, ring * .12f))
                    .At(Place(foot, luck * 360, size), [&] { pen.Lathe({{2.6f, -1}, {0, 8}}, 4); });
            }
        }
    }
}

}  // namespace forecourt
