/*
 * Makes trees, shrubs, beds and desert plants, with chance values from `Luck`, `Pick` and
 * `Scatter` to vary them. Trees and flower clumps are shared `Prop` models, built on first use,
 * kept in function statics and then added to sites at a chosen turn and scale. The other plants
 * are drawn straight into the site's mesh builders. Collision and ground shade are added apart
 * from the leaves, so a change to a plant's size has to reach them too.
 */
#include "content/models/props/Plants.h"

#include "engine/render/Scenery.h"

namespace forecourt::props {
namespace {

// Degrees between one bough or bloom and the next. Five of them point to 0, 137.5, 275, 52.5 and
// 190, so none stands above another.
constexpr float goldenAngle = 137.5f;

Vec3 Outwards(float yaw) { return Yaw(yaw) * axis::forward; }

SharedMesh BroadTree(Color leaf, Color bark, Vec3 crown, bool isNear) {
    MeshBuilder pen;
    // The foot is sunk .3 below the ground, so no gap shows where the ground dips. Its thickness
    // follows the crown: a crown 1.8 wide gives a foot of .234.
    pen.Ink(bark).Tube({0, -.3f, 0}, {0, 3.2f, 0}, .13f * crown.x, .07f * crown.x, isNear ? 6 : 3);
    // From afar one lump stands in for the crown and its boughs. With a crown height of 1.6 it
    // tops out near 6.07, against 6.1 for the near model, so the change of model hardly alters the
    // outline. Keep the two in step.
    if (!isNear)
        return pen.Ink(leaf.Shaded(.97f)).Lump({0, 4.15f, 0}, crown * Vec3(1.36f, 1.2f, 1.36f), 2, -.8f).Build();
    pen.Ink(leaf).Lump({0, 4.5f, 0}, crown, 3);
    for (float bough = 0; bough < 5; ++bough) {
        const Vec3 end = Outwards(bough * goldenAngle) * crown.x * .76f + axis::up * (3.2f + Scatter(crown * bough));
        pen.Ink(leaf.Shaded(.88f + .04f * bough)).Lump(end, crown * Vec3(.7f, .62f, .7f), 2);
        pen.Ink(bark).Tube({0, 1.8f, 0}, end, .08f, .04f, 3);
    }
    return pen.Build();
}

SharedMesh Poplar(bool isNear) {
    MeshBuilder pen;
    pen.Ink(palette::wood).Tube({0, -.3f, 0}, {0, 2.5f, 0}, .18f, .12f, isNear ? 6 : 3);
    return pen.Ink(palette::leaves[2]).Lump({0, 4.9f, 0}, {1.15f, 3.6f, 1.15f}, isNear ? 3 : 2).Build();
}

SharedMesh Pine(bool isNear) {
    MeshBuilder pen;
    pen.Ink(palette::wood).Tube({0, -.3f, 0}, {0, 2, 0}, .2f, .14f, isNear ? 6 : 3);
    for (float tier = 0; tier < 3; ++tier) {
        // The tiers start at 1.3, 3 and 4.7 and each is 3.1 tall, so every cone runs 1.4 up into
        // the next and hides the trunk between them.
        const float radius = 2 - tier * .5f, foot = 1.3f + tier * 1.7f;
        pen.Ink(palette::needles.Shaded(.92f + tier * .1f)).Lathe({{radius, foot}, {0, foot + 3.1f}}, isNear ? 8 : 5);
        // The underside of the tier, seen by someone standing below it, is left out of the far
        // model.
        if (isNear) pen.Ink(palette::needles.Shaded(.7f)).Lathe({{0, foot + .3f}, {radius, foot}}, 8);
    }
    return pen.Build();
}

/// A model from a function that draws it near or far.
Prop NearAndFar(auto&& draw) { return {.near = draw(true), .far = draw(false), .farFrom = fineDistance}; }

const Prop& TreeModel(TreeKind kind) {
    const auto broad = [](Color leaf, Color bark, Vec3 crown) {
        return NearAndFar([&](bool isNear) { return BroadTree(leaf, bark, crown, isNear); });
    };
    // The entries must follow the order of `TreeKind`, whose value is the index, so a new kind
    // needs its model at the same place. All are built, near and far, on the first call.
    static const std::array models{broad(palette::leaves[0], palette::wood, {1.8f, 1.6f, 1.8f}),
                                   broad(palette::leaves[1], palette::wood, {1.6f, 1.7f, 1.6f}),
                                   broad(palette::leaves[3], palette::wood, {1.7f, 1.6f, 1.7f}),
                                   broad(palette::blossom, palette::wood.Shaded(.8f), {1.7f, 1.3f, 1.7f}),
                                   broad(Rgb(0xa6c255), palette::kerb, {1.15f, 1.9f, 1.15f}),
                                   NearAndFar(Poplar),
                                   NearAndFar(Pine)};
    return models[static_cast<std::size_t>(kind)];
}

void Blooms(MeshBuilder& pen, Vec3 centre, Vec3 radii, Color color, int count) {
    pen.Ink(color);
    for (float bloom = 0; bloom < static_cast<float>(count); ++bloom) {
        // While `Scatter` stays within 0 to 1, `rise` stays within .35 to .95, which keeps blooms
        // off the underside and the root below real. A rise of .8 leaves .6 outwards, so the point
        // lies on a unit sphere before `radii` stretches it.
        const float rise = .35f + .6f * Scatter(centre + bloom);
        const Vec3 out = Outwards(bloom * goldenAngle) * std::sqrt(1 - rise * rise) + axis::up * rise;
        pen.At(centre + out * radii, [&] { pen.Lathe({{0, -.05f}, {.075f, .03f}, {0, .07f}}, 3); });
    }
}

/// A low clump of leaves under flowers of one colour.
const Prop& Clump(float luck) {
    static const auto models = [] {
        std::array<Prop, palette::flowers.size()> clumps;
        for (std::size_t i = 0; i < clumps.size(); ++i) {
            // The small lift for each colour also changes the seed that `Blooms` takes from
            // `centre`, so the colours don't share one arrangement.
            const Vec3 centre(0, .08f + .002f * static_cast<float>(i), 0), radii(.36f, .24f, .36f);
            MeshBuilder pen;
            Blooms(pen.Ink(palette::leaves[i % 3]).Ball(centre, radii, 5), centre, radii, palette::flowers[i], 5);
            clumps[i] = {.near = pen.Build(), .viewDistance = fineDistance, .castsShadow = false};
        }
        return clumps;
    }();
    // `luck` must be at least 0 and below 1; exactly 1 would index past the last clump.
    return models[static_cast<std::size_t>(luck * models.size())];
}

}  // namespace

void Tree(const Site& site, TreeKind kind, float size) {
    site.At({}, site.Luck() * 360).Add(TreeModel(kind), size);
    site.SolidPost({}, .22f * size, 3 * size);
    site.Shade({}, {}, 1.8f * size, .25f);
}

void DistantTree(const Site& site, TreeKind kind, float size, float viewDistance) {
    // A copy takes the new view distance, so the shared model that `Tree` uses keeps its own.
    Prop tree = TreeModel(kind);
    tree.viewDistance = viewDistance;
    site.At({}, site.Luck() * 360).Add(tree, size);
}

void AnyTree(const Site& site, float size) {
    using enum TreeKind;
    // Repeats act as weights: three in eight for oak and for lime, one in eight for maple and for
    // birch. Kind and size draw on separate numbers, so neither settles the other.
    constexpr std::array kinds{Oak, Oak, Oak, Lime, Lime, Lime, Maple, Birch};
    Tree(site, site.Pick(kinds, 1), size * (.9f + .4f * site.Luck(2)));
}

void Bush(const Site& site, float size) {
    site.At({}, site.Luck() * 360)
        .Detail()
        .Ink(palette::leaves[static_cast<std::size_t>(site.Luck(1) * 3)])
        .Lump({0, size * .5f, 0}, Vec3(size, size * .85f, size), 2, -.6f);
    site.Shade({}, {}, size * 1.8f);
}

void FloweringBush(const Site& site, float size) {
    Bush(site, size);
    // Uses the centre and radii of the lump in `Bush`, drawn in by a twentieth so that the blooms
    // sit among the leaves. Change both together.
    Blooms(site.FlatFine(), {0, size * .5f, 0}, Vec3(size, size * .85f, size) * .95f, site.Pick(palette::flowers, 2),
           12);
}

void Hedge(const Site& site, Vec2 from, Vec2 to, float height) {
    constexpr float halfWidth = .45f;
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    const Color leaf = palette::leaves[2];
    // Its cross-section, which wavers a little from one station to the next.
    const auto corner = [&](float x, std::size_t index) {
        constexpr std::array<Vec2, 5> section{{{-1, 0}, {-.95f, .82f}, {0, 1.04f}, {.95f, .82f}, {1, 0}}};
        // The waver depends only on the corner's place, so two pieces that meet at a station get
        // the same point and no crack opens between them. Using the root position keeps hedges
        // elsewhere from wavering alike.
        const Vec2 at = section[index] * (.9f + .2f * Scatter(run.ToRoot({x, static_cast<float>(index), 0})));
        return Vec3(x, at.y * height, at.x * halfWidth);
    };
    Divide(0, length, 18, [&](float start, float end) {
        // A core inside the leaves stands in for them from afar.
        for (float side : {-1, 1}) {
            // The core has to stay inside the leaves at their narrowest: its foot is .36 out
            // against .405, and its ridge is at .85 of the height against .936.
            const float foot = side * halfWidth * .8f, top = height * .85f;
            run.FlatBody().Ink(leaf).Polygon({{start, 0, foot}, {end, 0, foot}, {end, top, 0}, {start, top, 0}},
                                             {0, 1, side});
        }
        MeshBuilder& pen = run.Detail();
        Divide(start, end, 2.6f, [&](float x0, float x1) {
            for (std::size_t i = 0; i < 4; ++i) {
                // Strips 1 and 2 form the top and are lighter; 0 and 3 are the sides.
                pen.Ink(leaf.Shaded((i % 3 ? 1.05f : .88f) + .1f * Scatter(run.ToRoot(corner(x0, i)))));
                pen.Polygon({corner(x0, i), corner(x1, i), corner(x1, i + 1), corner(x0, i + 1)},
                            {0, 1, static_cast<float>(i) - 1.5f});
            }
        });
    });
    // The direction is taken from the middle of the hedge, so the cap at 0 faces back and the one
    // at `length` faces on. The ends must therefore lie apart.
    for (float x : {0.f, length})
        run.Detail()
            .Ink(leaf.Shaded(.9f))
            .Polygon({corner(x, 0), corner(x, 1), corner(x, 2), corner(x, 3), corner(x, 4)}, {x - length / 2, 0, 0});
    run.Solid({0, 0, -halfWidth}, {length, height, halfWidth});
    run.Shade({length / 2, 0, 0}, {length / 2, halfWidth}, .8f);
}

void FlowerBed(const Site& site, Vec2 size) {
    const Vec2 half = size / 2.f;
    site.FlatDetail()
        .Ink(palette::kerb)
        .Box(OnGround(-half), OnGround(half, .08f))
        .Ink(palette::leaves[2].Shaded(.8f))
        .Flat(-half + .12f, half - .12f, .09f);
    Spread(-half.x + .15f, half.x - .15f, .7f, [&](float x) {
        Spread(-half.y + .15f, half.y - .15f, .7f, [&](float z) {
            const Site spot = site.At({x, .08f, z});
            // Rounding turns the spot's luck into 0 or 1, so the bed's own luck is asked for one
            // of two values and a bed shows at most two colours of flower.
            spot.At({}, spot.Luck() * 360).Add(Clump(site.Luck(std::round(spot.Luck(1)))), 1.1f);
        });
    });
}

void Planter(const Site& site) {
    // x and z are half sizes, but y is the full height, since the trough stands on 0.
    const Vec3 half(.7f, .36f, .25f);
    site.Detail().Ink(palette::terracotta).Box({-half.x, 0, -half.z}, half, .75f);
    Spread(-half.x, half.x, .45f, [&](float x) { site.At({x, half.y, 0}, x * 300).Add(Clump(site.Luck(x)), .85f); });
    site.Solid({-half.x, 0, -half.z}, half);
    site.Shade({}, {.6f, .15f}, .5f, .35f);
}

void PottedPlant(const Site& site, float size) {
    MeshBuilder& pen = site.Fine();
    pen.At(Place({}, 0, size), [&] {
        pen.Ink(palette::terracotta).Lathe({{.17f, 0}, {.26f, .45f}}).Ink(palette::soil).Disc({0, .42f, 0}, .25f, 8);
        pen.Ink(palette::leaves[2]).Lump({0, .9f, 0}, {.36f, .55f, .36f});
    });
    // The builder's scale doesn't reach the calls on the site, so these multiply by `size`
    // themselves.
    site.SolidPost({}, .25f * size, size);
    site.Shade({}, {}, .6f * size);
}

void Weeds(const Site& site, Vec2 from, Vec2 to, int count) {
    Strew(site, from, to, count, [](const Site& spot) {
        MeshBuilder& pen = spot.FlatFine();
        pen.Ink(palette::leaves[spot.Luck() < .5f ? 0 : 1]);
        for (float blade = 0; blade < 3; ++blade) {
            // Three blades a third of a turn apart, each thinning to a point between .22 and .42
            // up.
            const Vec3 out = Outwards(blade * 120);
            pen.Tube(out * .05f, out * .2f + axis::up * (.22f + .2f * spot.Luck(blade)), .05f, 0, 3);
        }
        // About two tufts in five carry flowers.
        if (spot.Luck(4) < .4f) Blooms(pen, {0, .25f, 0}, Vec3(.15f), spot.Pick(palette::flowers, 5), 2);
    });
}

void Rock(const Site& site, float size) {
    site.At({}, site.Luck() * 360)
        .Detail()
        .Ink(palette::stone.Shaded(1.1f))
        .Lump({0, size * .2f, 0}, Vec3(1.2f, .75f, .9f) * size, 2, -.3f);
    // One round post stands in for the uneven lump, a little inside its narrower half width of .9.
    site.SolidPost({}, size * .85f, size * .9f);
    site.Shade({}, {}, size * 1.8f);
}

void Cactus(const Site& site, float size) {
    constexpr Color skin = Rgb(0x6f9a4e);
    const Site turned = site.At({}, site.Luck() * 360);
    MeshBuilder& pen = turned.Detail().Ink(skin.Shaded(.9f + .2f * site.Luck(1)));
    pen.At(Place({}, 0, size), [&] {
        pen.Lathe({{.3f, -.1f}, {.3f, 3.4f}, {.22f, 3.8f}, {0, 3.95f}}, 7);
        for (const float side : {-1.f, 1.f}) {
            // At most an arm starts at 1.9 and rises 1.4, which with its .18 tip ends at 3.48,
            // below the column's top at 3.95.
            const float foot = 1.3f + .6f * site.Luck(side), top = foot + .9f + .5f * site.Luck(side * 2);
            pen.Tube({0, foot, 0}, {side * .75f, foot + .1f, 0}, .17f, .17f, 5).At(Vec3(side * .75f, foot, 0), [&] {
                pen.Lathe({{.18f, 0}, {.18f, top - foot}, {0, top - foot + .18f}}, 5);
            });
        }
    });
    // Covers the column alone; the arms reach past it.
    site.SolidPost({}, .32f * size, 3.8f * size);
    site.Shade({}, {}, .9f * size, .25f);
}

}  // namespace forecourt::props
