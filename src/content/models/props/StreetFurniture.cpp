/*
 * Builds street props at the place a Site gives, mostly by drawing shapes into its shared mesh
 * builders and then adding collision, light pools and ground shade. StreetLamp differs: it adds a
 * ready model with a near and a far mesh. Ink stays in force on a builder until it is changed, so
 * the order of drawing calls matters. Pole also serves FlagPole and the stop sign of BusShelter,
 * and brings its own collision and shade.
 */
#include "content/models/props/StreetFurniture.h"

#include "engine/render/Scenery.h"

namespace forecourt::props {
namespace {

constexpr Color glow = Rgb(0xffdfae);

// Both versions take the lamp head and the halo from the same half circle, so these stay in place
// when one mesh replaces the other. The far one makes do with a coarser bend, no separate bulb and
// fewer sides.
SharedMesh StreetLampMesh(bool isNear) {
    constexpr float height = 4.6f, bendRadius = .5f;
    const float steps = isNear ? 5 : 2;
    // Runs from the top of the post at step 0 to the head at the last step, which is again 4.6
    // high but two radii, 1 unit, forward. With two steps the middle one is the crown, 5.1 high
    // and .5 forward.
    const auto bend = [&](float step) {
        const float angle = step * pi / steps;
        return Vec3(0, height + bendRadius * std::sin(angle), bendRadius * (1 - std::cos(angle)));
    };
    const Vec3 head = bend(steps);
    MeshBuilder pen;
    pen.Ink(palette::iron);
    if (isNear) {
        pen.Lathe({{.13f, 0}, {.11f, .7f}, {.06f, .85f}, {.045f, height}}, 6);
        for (float step = 0; step < steps; ++step) pen.Tube(bend(step), bend(step + 1), .04f, .04f, 4);
        pen.At(head, [&] { pen.Lathe({{0, -.2f}, {.33f, -.22f}, {.12f, 0}, {0, .05f}}); });
        pen.Ink(palette::bulb, Surface::Lamp).Ball(head - axis::up * .25f, {.17f, .13f, .17f}, 6);
    } else {
        // Post and first half of the bend are one slanted tube from the ground to the crown.
        pen.Tube({}, bend(1), .1f, .05f, 3).Tube(bend(1), head, .05f, .05f, 3);
        pen.At(head, [&] { pen.Lathe({{.33f, -.22f}, {0, .1f}}, 4); });
    }
    return pen.Ink(glow).Halo(head - axis::up * .3f, 1.3f).Build();
}

// Draws in the pen's current frame, facing +z with the backrest behind, so the caller places and
// turns it. The two mirrored tubes cross like the legs of a folding chair.
void Chair(MeshBuilder& pen) {
    pen.Ink(palette::plank).Box({-.2f, .42f, -.2f}, {.2f, .46f, .2f}).Box({-.2f, .62f, -.22f}, {.2f, .86f, -.19f});
    pen.Ink(palette::iron).Mirrored([&] {
        pen.Tube({.19f, 0, .2f}, {.19f, .8f, -.21f}, .015f, .015f, 3)
            .Tube({.19f, 0, -.2f}, {.19f, .43f, .18f}, .015f, .015f, 3);
    });
}

}  // namespace

void StreetLamp(const Site& site) {
    // The meshes are built on the first call and serve every later lamp, so nothing in them may
    // depend on `site`.
    static const Prop model{.near = StreetLampMesh(true), .far = StreetLampMesh(false), .farFrom = fineDistance};
    site.Add(model);
    site.SolidPost({}, .12f, 4.6f);
    // The pool lies one unit forward, right under the head; a change to the bend radius in the
    // mesh has to be made here as well.
    site.LightPool(axis::forward, {}, 8, palette::lampLight.Shaded(.85f));
    site.Shade({}, {}, .5f);
}

void Lantern(const Site& site) {
    constexpr float height = 2.9f;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::iron).Lathe({{.12f, 0}, {.06f, .7f}, {.04f, height}}, 5);
    pen.Lathe({{.3f, height + .45f}, {0, height + .72f}}, 4);
    pen.Ink(palette::bulb, Surface::Lamp).Lathe({{.11f, height}, {.23f, height + .46f}}, 4);
    site.FlatBody().Ink(glow).Halo({0, height + .25f, 0}, 1.1f);
    site.SolidPost({}, .1f, height);
    site.LightPool({}, {}, 6.5f);
    site.Shade({}, {}, .5f);
}

void Floodlight(const Site& site, float height) {
    site.Body().Ink(palette::steel).Tube({}, {0, height, 0}, .11f, .06f, 5);
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::steel).Box({-.7f, height - .05f, -.04f}, {.7f, height + .03f, .04f});
    for (float x : {-.5f, .5f}) {
        // The positive turn about x tips the front of each lamp 35 degrees downwards.
        pen.At(Compose({x, height + .1f, .1f}, Euler({35, 0, 0})), [&] {
            pen.Ink(palette::iron).Box({-.28f, -.18f, -.12f}, {.28f, .18f, .1f});
            pen.Ink(palette::neon, Surface::Lamp).Wall({-.24f, -.14f}, {.24f, .14f}, .11f);
        });
    }
    site.FlatBody().Ink(glow).Halo({0, height, .4f}, 1.6f);
    site.SolidPost({}, .12f, height);
    // Distance and size of the pool grow with the mast: a height of 10 puts the centre 7 in front
    // and passes a size of 16.
    site.LightPool({0, 0, height * .7f}, Vec2(1.5f), height * 1.6f, Rgb(0xb08f62));
    site.Shade({}, {}, .5f);
}

void WallLamp(const Site& site) {
    MeshBuilder& pen = site.Fine();
    pen.Ink(palette::iron).Box({-.1f, .12f, 0}, {.1f, .17f, .24f});
    pen.Ink(palette::bulb, Surface::Lamp).Box({-.07f, -.08f, .06f}, {.07f, .12f, .2f});
    site.FlatDetail().Ink(glow).Halo({0, 0, .2f}, .6f);
    site.LightPool({0, 0, .8f}, {}, 3.5f, palette::lampLight.Shaded(.55f));
}

void Bench(const Site& site) {
    site.Detail()
        .Ink(palette::plank)
        .Box({-.85f, .4f, -.2f}, {.85f, .45f, .24f})
        .Box({-.85f, .72f, -.29f}, {.85f, .87f, -.25f});
    MeshBuilder& pen = site.Fine();
    // This middle slat fills the gap between seat and top slat. It goes to the fine builder, apart
    // from the two that give the bench its outline.
    pen.Ink(palette::plank.Shaded(.92f)).Box({-.85f, .53f, -.27f}, {.85f, .68f, -.23f});
    pen.Ink(palette::iron).Mirrored([&] {
        pen.Tube({.72f, 0, -.25f}, {.72f, .86f, -.31f}, .035f, .03f, 4)
            .Tube({.72f, 0, .2f}, {.72f, .62f, .2f}, .035f, .03f, 4);
        pen.Tube({.72f, .62f, .23f}, {.72f, .62f, -.28f}, .03f, .03f, 4);
    });
    site.Solid({-.85f, 0, -.3f}, {.85f, .8f, .24f});
    site.Shade({}, {.7f, .15f}, .6f);
}

void LitterBin(const Site& site) {
    site.Detail().Ink(palette::green).Tube({}, {0, .8f, 0}, .22f, .27f, 7);
    site.Fine()
        .Ink(palette::iron)
        .Lathe({{.29f, .76f}, {.29f, .84f}, {.16f, .9f}}, 7)
        .Ink(palette::rubber)
        .Disc({0, .88f, 0}, .2f, 7);
    site.SolidPost({}, .27f, .9f);
    site.Shade({}, {}, .7f);
}

void Hydrant(const Site& site) {
    site.Fine()
        .Ink(palette::red)
        .Lathe({{.16f, 0}, {.11f, .08f}, {.11f, .55f}, {.15f, .58f}, {.09f, .72f}, {0, .78f}}, 6)
        .Ink(palette::trim)
        .Cylinder({-.19f, .44f, 0}, {.19f, .44f, 0}, .055f, 5);
    site.SolidPost({}, .15f, .75f);
    site.Shade({}, {}, .5f);
}

void Bollard(const Site& site, Color color) {
    site.Detail().Ink(color).Lathe({{.1f, 0}, {.08f, .82f}, {0, .9f}}, 5);
    site.FlatFine().Ink(palette::trim).Lathe({{.09f, .62f}, {.087f, .72f}}, 5);
    site.SolidPost({}, .1f, .9f);
    site.Shade({}, {}, .4f);
}

void PostBox(const Site& site) {
    site.Detail()
        .Ink(palette::yellow)
        .Box({-.27f, .55f, -.2f}, {.27f, 1.3f, .2f}, .85f)
        .Ink(palette::iron)
        .Tube({}, {0, .55f, 0}, .07f, .07f, 4);
    site.FlatFine().Ink(palette::navy).Wall({-.18f, 1.1f}, {.18f, 1.16f}, .21f).Text("POST", {0, .88f, .21f}, .1f);
    site.Solid({-.27f, 0, -.2f}, {.27f, 1.3f, .2f});
    site.Shade({}, {}, .7f);
}

void PhoneBox(const Site& site) {
    constexpr float half = .5f;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::teal).Box({-half, 0, -half}, {half, 2.35f, half}, .85f);
    // A lathe of four sides has its corners on the axes, so it is turned by 45 degrees to line up
    // with the box. Radius .8 then reaches .8 * cos 45 = .57 to each side, a little past the walls
    // at .5.
    pen.At(Place({}, 45), [&] { pen.Lathe({{.8f, 2.33f}, {.55f, 2.52f}, {0, 2.6f}}, 4); });
    for (float yaw : {0, 90, 180, 270}) {
        site.At({}, yaw)
            .FlatDetail()
            .Ink(palette::pane, Surface::LitWindow)
            .Wall({-.36f, .5f}, {.36f, 1.95f}, half + .01f, .6f);
        MeshBuilder& bars = site.At({}, yaw).FlatFine().Ink(palette::teal);
        // The bars stand .01 in front of the pane, which itself stands .01 off the wall, so no two
        // faces share a plane.
        for (float y : {.95f, 1.45f}) bars.Wall({-.36f, y}, {.36f, y + .05f}, half + .02f);
        bars.Ink(palette::neon, Surface::Lamp).Text("PHONE", {0, 2.14f, half + .01f}, .13f);
    }
    site.Solid({-half, 0, -half}, {half, 2.4f, half});
    site.Shade({}, Vec2(half), .7f);
}

void CafeTable(const Site& site, Color parasol) {
    // Eight gores span 45 degrees each. The number has to stay even, or two gores of one colour
    // would meet where the circle closes.
    constexpr float gores = 8;
    MeshBuilder& shade = site.Detail();
    shade.Ink(palette::trim).Tube({}, {0, 2.6f, 0}, .03f, .03f, 3).Disc({0, .74f, 0}, .45f, 8);
    for (float gore = 0; gore < gores; ++gore) {
        const auto rim = [](float step) { return Yaw(step * 360 / gores) * Vec3(0, 2.15f, 1.3f); };
        shade.Ink(std::fmod(gore, 2) < 1 ? parasol : palette::trim);
        // Each gore is drawn facing up and again facing down, so the parasol can also be seen from
        // below.
        for (Vec3 side : {axis::up, axis::down}) shade.Polygon({{0, 2.65f, 0}, rim(gore), rim(gore + 1)}, side);
    }
    MeshBuilder& pen = site.Fine();
    pen.Ink(palette::trim.Shaded(.85f)).Lathe({{.05f, .62f}, {.45f, .7f}, {.45f, .74f}});
    // The right chair is turned by -90 and the left one by 90, so both face the table.
    for (float side : {-1, 1}) pen.At(Place({side * .8f, 0, 0}, side * -90), [&] { Chair(pen); });
    site.Solid({-1, 0, -.4f}, {1, .8f, .4f});
    site.Shade({}, {.5f, 0}, 1, .25f);
}

// The ends must lie apart and not straight above each other: the length is a divisor, and `across`
// would be zero for an upright line.
void Bunting(const Site& site, Vec3 from, Vec3 to) {
    constexpr std::array colors{palette::red, palette::trim, palette::yellow, palette::teal};
    const float length = glm::distance(from, to), sag = length * .04f;
    // The sine is zero at both ends, so the line stays tied to them and hangs lowest in the
    // middle, by .48 for a length of 12.
    const auto at = [&](float share) { return glm::mix(from, to, share) - axis::up * sag * std::sin(share * pi); };
    const Vec3 across = glm::cross(to - from, axis::up);
    MeshBuilder &flags = site.Detail(), &line = site.FlatFine();
    std::size_t index = 0;
    // Shares run from 0 to 1, so a spacing of .6 is divided by the length: 12 units ask for steps
    // of .05.
    Divide(0, 1, .6f / length, [&](float start, float end) {
        const Vec3 a = at(start), b = at(end), middle = (a + b) / 2.f;
        const Vec3 tip = middle + Vec3(0, -.42f, .12f * Scatter(a));
        flags.Ink(colors[index % colors.size()]);
        for (float side : {-1, 1}) flags.Polygon({Lerp(a, b, .14f), Lerp(a, b, .86f), tip}, across * side);
        line.Ink(palette::iron).Tube(a, b, .012f, .012f, 3);
        // The index moves on here, after the colour was picked with it; the second, fourth and
        // later even flags get a light at their start.
        if (index++ % 2) flags.Ink(glow).Halo(a - axis::up * .05f, .28f);
    });
}

// Adds collision and shade itself, so callers needn't repeat them for the post.
void Pole(const Site& site, float height, Color color) {
    site.Detail().Ink(color).Lathe({{.06f, 0}, {.04f, height}, {0, height + .1f}}, 5);
    site.SolidPost({}, .07f, height);
    site.Shade({}, {}, .4f);
}

void FlagPole(const Site& site, Color flag, float height) {
    Pole(site, height);
    MeshBuilder& pen = site.Detail();
    // Depends on x alone for sag and wave, so neighbouring strips meet without a gap. At x 0 both
    // are zero and the cloth starts at the pole; at 1.7 it has dropped by .2.
    const auto edge = [&](float x, float drop) { return Vec3(x, height - drop - x * .12f, .14f * std::sin(x * 5)); };
    Divide(0, 1.7f, .45f, [&](float x0, float x1) {
        for (Vec3 side : {axis::forward, axis::back})
            pen.Ink(flag).Polygon({edge(x0, .1f), edge(x1, .1f), edge(x1, 1.1f), edge(x0, 1.1f)}, side);
    });
}

void BusShelter(const Site& site, std::string_view stopName) {
    constexpr float half = 1.7f, back = -1.3f, height = 2.4f;
    site.Body().Ink(palette::red).Box({-half - .2f, height, back - .2f}, {half + .2f, height + .3f, .3f});
    MeshBuilder& pen = site.Detail();
    for (float x : {-half, 0.f, half})
        pen.Ink(palette::iron).Box({x - .04f, 0, back - .04f}, {x + .04f, height, back + .04f});
    // Still in the iron ink left by the loop above.
    pen.Box({-half - .04f, 0, back}, {-half + .04f, height, -.1f});
    pen.Ink(palette::yellow, Surface::Indoor).Box({-half - .06f, .45f, back + .1f}, {-half + .06f, 2.15f, -.2f});
    pen.Ink(palette::plank)
        .Box({-1.3f, .4f, back + .1f}, {1.3f, .46f, back + .5f})
        .Box({-1.3f, .65f, back + .05f}, {1.3f, .85f, back + .1f});
    site.FlatDetail()
        .Ink(palette::glass, Surface::Glass)
        .Box({-half, .25f, back - .01f}, {half, height, back + .01f})
        .Ink(palette::neon, Surface::Lamp)
        .Text(stopName, {0, height + .15f, .31f}, .17f)
        .Box({-.8f, height - .04f, -.6f}, {.8f, height, -.45f});
    // The end wall's panel is .06 thick to either side, so lettering at .07 stands just off it,
    // once facing in and once facing out.
    for (float side : {-1, 1})
        site.At({-half, 0, -.7f}, side * 90)
            .FlatFine()
            .Ink(palette::navy)
            .Text("RIDE", {0, 1.75f, .07f}, .19f)
            .Text("THE", {0, 1.42f, .07f}, .19f)
            .Ink(palette::red)
            .Text("BUS", {0, 1, .07f}, .26f);

    // The stop sign has a site of its own beside the shelter, so Pole can stand at its origin.
    const Site flag = site.At({half + .7f, 0, .1f});
    Pole(flag, 2.6f, palette::iron);
    flag.Detail().Ink(palette::navy).Box({-.05f, 2.55f, -.42f}, {.05f, 3.1f, .42f});
    for (float yaw : {90, 270})
        flag.At({}, yaw).FlatDetail().Ink(palette::neon, Surface::Lamp).Text("BUS", {0, 2.82f, .06f}, .22f);

    // Only the back with its bench and the one end wall block the way; the front and the other end
    // stay open to walk in.
    site.Solid({-half, 0, back - .05f}, {half, height, back + .5f});
    site.Solid({-half - .06f, 0, back}, {-half + .06f, height, -.1f});
    site.LightPool({0, 0, -.4f}, {1, 0}, 3, Rgb(0x7f8c8c));
    site.Shade({0, 0, back}, {half, .2f}, 1);
}

}  // namespace forecourt::props
