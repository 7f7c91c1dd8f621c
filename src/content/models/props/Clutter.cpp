/*
 * Models small yard props and ground marks with pens that the site hands out at several levels of
 * detail. A prop is drawn first and then given its contact shadow, together with a simple box or
 * post for collision where it has one; ground marks get no collision shape here. Variation comes
 * from the site's Luck, often keyed by a position within the prop, so that neighbouring pieces
 * differ while edges that must meet get the same value. Strewn things run the same drawing code
 * once for each spot.
 */
#include "content/models/props/Clutter.h"

namespace forecourt::props {
namespace {

/// Makes a box that stands on the site solid, and gives it its contact shadow.
void Stand(const Site& site, Vec3 size) {
    // The box is raised by half its height, so that it rests on the site instead of being centred
    // in the ground.
    site.Solid(BoxShape{size}, axis::up * (size.y / 2));
    site.Shade({}, Vec2(size.x, size.z) * .4f, .6f);
}

}  // namespace

void Crate(const Site& site, float size) {
    const float half = size / 2, batten = size * .12f;
    const Color color = palette::plank.Shaded(.92f + .16f * site.Luck());
    site.Detail().Ink(color).Box({-half, 0, -half}, {half, size, half}, .8f);
    MeshBuilder& pen = site.FlatFine().Ink(color.Shaded(.75f));
    // The battens lie .006 in front of the box, because faces in the same plane would flicker.
    const float z = half + .006f;
    for (float yaw : {0, 90, 180, 270})
        pen.At(Place({}, yaw), [&] {
            pen.Wall({-half, 0}, {half, batten}, z).Wall({-half, size - batten}, {half, size}, z);
            pen.Mirrored([&] { pen.Wall({half - batten, 0}, {half, size}, z); });
            // The brace runs from the lower left to the upper right corner. It shares plane and
            // colour with the battens, so their overlap doesn't show.
            pen.Polygon(
                {{-half, 0, z}, {-half + batten * 1.4f, 0, z}, {half, size, z}, {half - batten * 1.4f, size, z}},
                axis::forward);
        });
    Stand(site, Vec3(size));
}

void Barrel(const Site& site, Color color) {
    constexpr float radius = .3f, height = .9f;
    site.Detail()
        .Ink(color)
        .Tube({}, {0, height, 0}, radius, radius, 8)
        .Ink(color.Shaded(.8f))
        .Disc({0, height, 0}, radius, 8);
    MeshBuilder& hoops = site.FlatFine().Ink(color.Shaded(.72f));
    // The hoops are .012 wider than the barrel, or they would vanish into its side.
    for (float y : {.27f, .58f}) hoops.Tube({0, y, 0}, {0, y + .05f, 0}, radius + .012f, radius + .012f, 8);
    site.SolidPost({}, radius, height);
    site.Shade({}, {}, .8f);
}

void TyreStack(const Site& site, int count) {
    constexpr float width = .22f, radius = .35f;
    const float height = width * static_cast<float>(count);
    // A dark core fills the stack and closes it .035 below the top, so that one looks into a
    // shadowed hole and not at the inside of the tyres.
    site.Detail().Ink(palette::rubber.Shaded(.6f)).Lathe({{.28f, 0}, {.28f, height - .035f}, {0, height - .035f}}, 5);
    MeshBuilder& pen = site.Fine();
    Spread(0, height, width, [&](float y) {
        // The height of each tyre is the key for its shade and its small shift, which keeps the
        // stack from looking like one smooth column.
        pen.Ink(palette::rubber.Shaded(1 + .4f * site.Luck(y)))
            .At(Vec3(.05f * site.Luck(-y), y, .05f * site.Luck(y)),
                [&] { pen.Lathe({{.29f, -width / 2}, {radius, 0}, {.3f, width / 2}, {.19f, width * .35f}}, 9); });
    });
    site.SolidPost({}, radius, height);
    site.Shade({}, {}, .9f);
}

void TrafficCone(const Site& site) {
    constexpr Color orange = Rgb(0xee6a2a);
    site.Fine()
        .Ink(orange)
        .Box({-.19f, 0, -.19f}, {.19f, .04f, .19f})
        .Lathe({{.14f, .04f}, {.02f, .62f}}, 7)
        .Ink(palette::trim)
        .Lathe({{.095f, .28f}, {.066f, .42f}}, 7);
    site.Shade({}, {}, .5f);
}

void Pallet(const Site& site) {
    MeshBuilder& pen = site.Fine().Ink(palette::plank.Shaded(.75f));
    for (float x : {-.55f, .55f}) pen.Box({x - .05f, 0, -.5f}, {x + .05f, .11f, .5f});
    pen.Ink(palette::plank);
    Spread(-.55f, .55f, .27f, [&](float z) { pen.Box({-.6f, .11f, z - .09f}, {.6f, .14f, z + .09f}); });
    site.Shade({}, {.5f, .4f}, .4f);
}

void Dumpster(const Site& site, Color color) {
    // The profile is drawn across the pen's x and extruded along its z, so the quarter turn lays
    // the length along the site's x. The wheels and the collision box use the unturned site.
    MeshBuilder& pen = site.At({}, 90).Detail();
    pen.Ink(color).Prism({{-.45f, .15f}, {.45f, .15f}, {.55f, 1.25f}, {-.58f, 1.1f}}, -.92f, .92f);
    pen.Ink(palette::iron).Prism({{-.62f, 1.09f}, {.58f, 1.25f}, {.58f, 1.32f}, {-.62f, 1.16f}}, -.95f, .95f);
    MeshBuilder& wheels = site.Fine().Ink(palette::rubber);
    wheels.Mirrored([&] { wheels.Box({.65f, 0, -.4f}, {.8f, .15f, .4f}); });
    Stand(site, {1.9f, 1.3f, 1.1f});
}

void WheelieBin(const Site& site, Color color) {
    MeshBuilder& pen = site.Fine();
    pen.Ink(color).Prism({{-.22f, .03f}, {.22f, .03f}, {.28f, .98f}, {-.28f, .98f}}, -.28f, .28f);
    pen.Ink(color.Shaded(.75f)).Box({-.3f, .98f, -.33f}, {.3f, 1.05f, .31f});
    // One cylinder serves as the wheels. Its centre is as high as its radius, so it just touches
    // the ground.
    pen.Ink(palette::rubber).Cylinder({-.3f, .11f, -.27f}, {.3f, .11f, -.27f}, .11f, 6);
    Stand(site, {.56f, 1.05f, .6f});
}

void RoadBarrier(const Site& site) {
    MeshBuilder& pen = site.Detail();
    bool isRed = false;
    Divide(-1, 1, .4f, [&](float x0, float x1) {
        // Flipped before drawing, so the first stripe is red. Five stripes of .4 fill the 2 m,
        // which makes the last one red too.
        isRed = !isRed;
        pen.Ink(isRed ? palette::red : palette::trim).Box({x0, .72f, -.02f}, {x1, 1, .02f});
    });
    pen.Ink(palette::steel).Mirrored([&] {
        for (float z : {-.3f, .3f}) pen.Tube({.85f, 0, z}, {.85f, .75f, 0}, .03f, .03f, 3);
    });
    Stand(site, {2, 1, .4f});
}

void HayBale(const Site& site) {
    constexpr Color straw = Rgb(0xe0bd62);
    // The radius is .05 more than the height of the centre, so the bale sinks in a little and
    // seems to rest on its weight.
    site.Detail().Ink(straw).Cylinder({-.6f, .7f, 0}, {.6f, .7f, 0}, .75f, 9);
    // It is .01 longer at both ends than the bale, so only its end faces show, as darker middles.
    site.FlatFine().Ink(straw.Shaded(.86f)).Cylinder({-.61f, .7f, 0}, {.61f, .7f, 0}, .42f, 7);
    Stand(site, {1.2f, 1.4f, 1.4f});
}

void LogPile(const Site& site) {
    constexpr float radius = .17f;
    MeshBuilder& pen = site.Fine();
    for (float row = 0; row < 3; ++row) {
        // Each row is one log narrower than the one below: widths of 1.36, 1.02 and .68 m hold
        // four, three and two logs of .34 m. The logs thus lie over the gaps, and the step of 1.7
        // radii lets the rows nest.
        const float half = (4 - row) * radius;
        Spread(-half, half, 2 * radius, [&](float x) {
            const Vec3 middle(x, radius * (1 + 1.7f * row), 0), reach(0, 0, .6f + .1f * site.Luck(x + row));
            pen.Ink(palette::plank.Shaded(.7f + .3f * site.Luck(x - row)))
                .Cylinder(middle - reach, middle + reach, radius, 6);
        });
    }
    Stand(site, {1.3f, .85f, 1.2f});
}

void OilStain(const Site& site, float radius) { site.Shade({}, Vec2(radius * .3f), radius, .35f); }

void Puddle(const Site& site, float radius) {
    constexpr float height = Site::paintHeight;
    const auto rim = [&](float yaw) {
        // The remainder makes 360 degrees draw the same luck as 0, so the outline closes without a
        // notch.
        const float reach = radius * (.75f + .25f * site.Luck(std::fmod(yaw, 360.f)));
        return Yaw(yaw) * Vec3(0, height, reach) * Vec3(1.4f, 1, 1);
    };
    MeshBuilder& pen = site.FlatFine().Ink(Lerp(palette::water, palette::steel, .6f));
    Divide(0, 360, 30, [&](float from, float to) {
        pen.Triangle({{0, height, 0}, axis::up, 1.15f}, {rim(from), axis::up, .85f}, {rim(to), axis::up, .85f});
    });
    site.Shade({}, {radius * .8f, radius * .45f}, radius, .22f);
}

void Pebbles(const Site& site, Vec2 from, Vec2 to, int count) {
    Strew(site, from, to, count, [](const Site& spot) {
        const float size = .035f + .05f * spot.Luck();
        spot.FlatFine()
            .Ink(spot.Luck(1) < .5f ? palette::concrete : palette::gravel.Shaded(.85f))
            .Lump({}, Vec3(1.4f, .8f, 1) * size, 1);
    });
}

void Wear(const Site& site, Vec2 from, Vec2 to, Color asphalt) {
    // The cracks lie below paint height, so that markings cover them. They reach about 1.4 m from
    // their spot, which the margin of 2 m keeps inside the area.
    constexpr float squareMetresEach = 38, margin = 2, height = Site::paintHeight * .45f;
    // The count is rounded down: 20 m by 20 m gives 10 marks, and less than 38 square metres gives
    // none.
    const int count = static_cast<int>((to.x - from.x) * (to.y - from.y) / squareMetresEach);
    Strew(site, from + margin, to - margin, count, [&](const Site& spot) {
        const float kind = spot.Luck();
        // A quarter of the draws become round stains, a quarter long faint streaks, and the other
        // half cracks.
        if (kind < .25f) return spot.Shade({}, {}, .5f + spot.Luck(1), .14f);
        if (kind < .5f) return spot.Shade({}, {2 * spot.Luck(1), .3f}, 2.2f, .05f);
        MeshBuilder& pen = spot.FlatFine().Ink(asphalt.Shaded(.78f), Surface::Ground);
        const auto bend = [&](float x, float side) {
            // Half the crack's width, tapering from .024 in the middle to .002 at the tips.
            const float width = .022f * (1.1f - x * x);
            // Both edges take their sideways shift from the same x, as do pieces that share an
            // end, so the crack bends without breaking.
            return Vec3(x * 1.3f, height, spot.Luck(x) * .4f + side * width);
        };
        Divide(-1, 1, .34f, [&](float a, float b) {
            pen.Polygon({bend(a, -1.f), bend(b, -1.f), bend(b, 1.f), bend(a, 1.f)}, axis::up);
        });
    });
}

void Decking(const Site& site, Vec2 from, Vec2 to) {
    site.Ground(from, to, Footing::Wood, palette::plank.Shaded(.7f));
    MeshBuilder& pen = site.FlatDetail();
    Divide(from.y, to.y, .25f, [&](float back, float front) {
        pen.Ink(palette::plank.Shaded(.92f + .14f * site.Luck(back)), Surface::Ground)
            .Flat({from.x, back + .02f}, {to.x, front}, Site::paintHeight);
    });
}

}  // namespace forecourt::props
