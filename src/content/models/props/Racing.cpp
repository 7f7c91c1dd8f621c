/*
 * Builds race track furniture into a caller's Site, as meshes to look at and simple boxes to bump
 * into. The long pieces share one plan: Along gives a frame whose x runs from the first point to
 * the second, with -z on the right of one who goes that way, and Divide cuts the length into
 * stretches that are drawn one by one. Coarse shapes go to Body and smaller parts to the Detail
 * and Fine pens, so that these need not be drawn from afar. Most then add one Solid box for the
 * whole length, while painted lines and kerbs have none and the track limit is a collider without
 * a mesh. The standing pieces draw straight around their site's origin.
 */
#include "content/models/props/Racing.h"

#include <fmt/core.h>

#include "content/models/props/Motoring.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace forecourt::props {
namespace {

using enum Surface;

/// A quarter turn that lays what is drawn along z along the x of a run.
const Mat4 acrossRun = Compose({}, Yaw(90));

/// An upright rectangle that is seen from both sides.
void Sheet(MeshBuilder& pen, Vec2 from, Vec2 to, float z = 0) {
    pen.Wall(from, to, z);
    // The mirror turns the second rectangle to face -z and also carries it from z to -z. The two
    // share a plane only at z = 0, which is what every caller here uses.
    pen.At(Compose({}, {}, {1, 1, -1}), [&] { pen.Wall(from, to, z); });
}

}  // namespace

void JerseyBarrier(const Site& site, Vec2 from, Vec2 to, Color stripe) {
    constexpr float height = .82f, block = 4;
    // Drawn in x and y, and the same on both sides of x = 0, so the quarter turn of `acrossRun`
    // gives the same barrier whichever way it turns.
    const std::vector<Vec2> outline{{-.3f, 0},      {.3f, 0},        {.3f, .08f}, {.1f, .3f},
                                    {.08f, height}, {-.08f, height}, {-.1f, .3f}, {-.3f, .08f}};
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    Divide(0, length, 24, [&](float start, float end) {
        MeshBuilder& pen = run.Body().Ink(palette::concrete);
        pen.At(acrossRun, [&] { pen.Prism(outline, start, end); });
    });
    // The joints between the blocks, and the paint on every other one, only seen near.
    Divide(0, length, 24, [&](float start, float end) {
        MeshBuilder& pen = run.FlatDetail();
        // Counted from the start of the run, not of the stretch, so that the paint keeps its
        // rhythm: a stretch that starts at 24 m begins with block 24 / 4 = 6, which is even and so
        // painted.
        int index = static_cast<int>(start / block);
        Divide(start, end, block, [&](float x0, float x1) {
            // With the default stripe the first test fails, so `index` stands still and no block
            // is painted.
            const bool isPainted = stripe != palette::concrete && index++ % 2 == 0;
            pen.Ink(isPainted ? stripe : palette::concrete.Shaded(.96f));
            for (const float side : {-1.f, 1.f})
                pen.At(Compose({}, {}, {1, 1, side}), [&] {
                    // The slope of the body goes from z .1 at y .3 to .08 at the top. These
                    // corners lie about 5 mm outside it, so that the two surfaces do not flicker
                    // through each other.
                    pen.Polygon({{x0 + .02f, .31f, .105f},
                                 {x1 - .02f, .31f, .105f},
                                 {x1 - .02f, height - .02f, .085f},
                                 {x0 + .02f, height - .02f, .085f}},
                                {0, .1f, 1});
                });
            // Each block draws only the joint at its far end, so neighbours never draw the same
            // one twice.
            pen.Ink(palette::stone).Box({x1 - .025f, 0, -.31f}, {x1 + .025f, height + .005f, .31f});
        });
    });
    // As wide as the feet all the way up, so a car stops at the foot and cannot ride up the slope.
    run.Solid({0, 0, -.3f}, {length, height, .3f});
}

void Armco(const Site& site, Vec2 from, Vec2 to) {
    constexpr float face = -.1f, low = .42f, high = .78f;
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    Divide(0, length, 16, [&](float start, float end) {
        run.Body()
            .Ink(palette::steel.Shaded(1.1f), Paint)
            .Box({start, low, face - .06f}, {end, high, face})
            .Ink(palette::steel.Shaded(.7f))
            .Box({start, .58f, face - .003f}, {end, .62f, face + .004f});
        MeshBuilder& posts = run.Fine().Ink(palette::iron);
        Spread(start, end, 2, [&](float x) { posts.Box({x - .06f, 0, face + .02f}, {x + .06f, high - .02f, .12f}); });
    });
    // Starts at the rail's outer side, z -.16, and ends just behind the posts. It reaches down to
    // the ground, so nothing slips under the rail, and .1 above the rail's top.
    run.Solid({0, 0, face - .06f}, {length, high + .1f, .15f});
}

void TyreWall(const Site& site, Vec2 from, Vec2 to, Color band) {
    constexpr float radius = .34f, height = .7f;
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    Divide(0, length, 16, [&](float start, float end) {
        // A plain dark core that stands for the tyres from afar. At .8 of their radius it stays
        // hidden inside them when they are drawn.
        run.Body().Ink(palette::rubber.Shaded(.7f)).Box({start, 0, -radius * .8f}, {end, height, radius * .8f}, .8f);
        MeshBuilder& pen = run.Detail();
        int stack = static_cast<int>(start / (2 * radius));
        // The spacing is one tyre's diameter, .68 m, so neighbouring stacks touch.
        Spread(start, end, 2 * radius, [&](float x) {
            pen.Ink(palette::rubber.Shaded(1.1f + .3f * run.Luck(x))).At(Vec3(x, 0, 0), [&] {
                pen.Lathe({{radius, 0}, {radius, height - .24f}, {.2f, height - .24f}}, 6);
            });
            // The top .24 m is a ring of its own, about a third of the .7 m stack. `stack` starts
            // from the distance along the run, so that the colours go on alternating from stretch
            // to stretch: odd stacks take `band`, even ones the trim colour.
            pen.Ink(stack++ % 2 ? band : palette::trim).At(Vec3(x, height - .24f, 0), [&] {
                pen.Lathe({{radius, 0}, {radius, .24f}, {.18f, .24f}}, 6);
            });
        });
    });
    run.Solid({0, 0, -radius}, {length, height, radius});
}

void CatchFence(const Site& site, Vec2 from, Vec2 to, float height) {
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    Divide(0, length, 4, [&](float start, float end) {
        MeshBuilder& frame = run.Detail().Ink(palette::steel);
        // One post at the far end of each stretch, so that the next stretch does not double it;
        // the very start of the run gets none.
        frame.Tube({end, 0, 0}, {end, height, 0}, .06f, .05f, 4);
        for (const float y : {.1f, height / 2, height - .05f}) Sheet(frame, {start, y}, {end, y + .04f});
        MeshBuilder& wire = run.FlatFine().Ink(palette::steel.Shaded(.8f));
        // Wires are flat strips 2 cm wide rather than tubes, which keeps a long fence cheap. They
        // have to be sheets with two faces, since a fence is looked at from both sides.
        Spread(start, end, .4f, [&](float x) { Sheet(wire, {x - .01f, .1f}, {x + .01f, height}); });
        Spread(.1f, height, .4f, [&](float y) { Sheet(wire, {start, y - .01f}, {end, y + .01f}); });
    });
    run.Solid({0, 0, -.1f}, {length, height, .1f});
}

void TrackLine(const Site& site, Vec2 from, Vec2 to, float width, Color color, float dash) {
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to), half = width / 2;
    Divide(0, length, 48, [&](float start, float end) {
        MeshBuilder& pen = run.FlatBody().Ink(color, Ground);
        // The cast to void keeps the lambda's return type void, as its other path returns nothing.
        if (dash <= 0) return void(pen.Flat({start, -half}, {end, half}, Site::paintHeight));
        // Each step holds one dash and one gap, and the first half is painted: with `dash` 3, a
        // step from 0 to 6 is painted from 0 to 3. Taking the middle of the step keeps dash and
        // gap equal even where a step comes out shorter.
        Divide(start, end, 2 * dash,
               [&](float x0, float x1) { pen.Flat({x0, -half}, {(x0 + x1) / 2, half}, Site::paintHeight); });
    });
}

void Kerb(const Site& site, Vec2 from, Vec2 to, float width) {
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to);
    Divide(0, length, 24, [&](float start, float end) {
        MeshBuilder& pen = run.FlatDetail();
        // Holds the colour of the block before, because the loop flips it ahead of each use. A
        // stretch that starts at 0 or 24 sets it to true, so its first block is pale and its
        // second red.
        bool isRed = static_cast<int>(start) % 2 == 0;
        Divide(start, end, 1, [&](float x0, float x1) {
            pen.Ink((isRed = !isRed) ? palette::red : palette::trim, Ground).Flat({x0, 0}, {x1, width}, .015f);
        });
    });
}

void TrackLimit(const Site& site, Vec2 from, Vec2 to) {
    // Thick and high enough that no car at any speed passes or climbs it.
    constexpr float thickness = 10, height = 12;
    // The box is 12 high with its centre at y 5, so it reaches from 1 m below the ground to 11 m
    // above it. Its centre at z -5 puts the near face exactly on the line between the points, with
    // all 10 m of thickness to the right.
    const Site run = site.Along(from, to);
    Divide(0, glm::distance(from, to), 40, [&](float start, float end) {
        // It reaches a little past its ends, so that runs that meet at an angle leave no gap.
        Node& wall =
            run.Point("track limit", {(start + end) / 2, height / 2 - 1, -thickness / 2}).SetLayer(layer::ignoreRays);
        // The extra 2 m is shared between both ends, so neighbouring stretches overlap as well.
        wall.Add<Collider>(BoxShape{{end - start + 2, height, thickness}});
    });
}

void DistanceBoard(const Site& site, std::string_view text, Color board, Color ink) {
    constexpr float half = .9f, bottom = 1, top = 2.2f;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::iron).Mirrored([&] { pen.Tube({.6f, 0, -.05f}, {.6f, bottom, -.05f}, .05f, .05f, 4); });
    pen.Ink(board).Box({-half, bottom, -.08f}, {half, top, -.02f});
    pen.Ink(ink).Text(text, {0, (bottom + top) / 2, 0}, .7f);
    // One box from the ground up, which closes the space between the legs too.
    site.Solid({-half, 0, -.1f}, {half, top, 0});
}

void Gantry(const Site& site, const GantryStyle& style) {
    const float half = style.halfSpan, height = style.height, beam = 1.3f;
    for (const float x : {-half, half}) {
        site.Block({x - .35f, 0, -.35f}, {x + .35f, height + beam, .35f}, style.color);
        site.Detail().Ink(palette::trim).Box({x - .38f, height + beam, -.38f}, {x + .38f, height + beam + .12f, .38f});
    }
    site.Body().Ink(palette::rubber).Box({-half, height, -.3f}, {half, height + beam, .3f});
    for (const float yaw : {0.f, 180.f}) {
        // The turn has to come before the step of .3: the second At moves along the turned z, so
        // each banner comes out on its own side of the beam.
        const Site face = site.At({0, height + beam / 2, 0}, yaw).At({0, 0, .3f});
        MeshBuilder& pen = face.FlatDetail().Ink(style.ink, Lamp);
        if (!style.word.empty()) pen.Text(style.word, {0, 0, .03f}, beam * .62f);
        // Three squares of a third of the beam add up to its full height of 1.3. They sit 1.9 in
        // from the towers' centres, at x 6.1 either way for the default span.
        if (style.isChequered)
            for (const float x : {-1.f, 1.f}) Chequers(face.At({x * (half - 1.9f), 0, 0}), 3, 3, beam / 3);
    }
    if (style.hasLights) {
        int pod = 0;
        for (const float x : {-2.4f, 2.4f}) {
            const Site lights = site.At({x, height, -.3f});
            MeshBuilder& pen = lights.Detail();
            pen.Ink(palette::rubber).Box({-.3f, -1.6f, -.25f}, {.3f, 0, 0});
            float y = -.3f;
            int lamp = 0;
            // Unlit glass: whoever runs the start lights them.
            for (const Color color : {palette::yellow, palette::yellow, Rgb(0x5fe07a)}) {
                pen.Ink(color.Shaded(.35f)).Cylinder({0, y, -.26f}, {0, y, -.3f}, .17f, 8);
                // Whoever lights the lamps finds them by these names, so the wording and numbering
                // must stay as they are. Pod 0 is the one at -x, and the point lies 2 cm in front
                // of the glass, which ends at z -.3.
                lights.Point(fmt::format("start lamp {} {}", pod, lamp++), {0, y, -.32f});
                y -= .48f;
            }
            ++pod;
        }
    }
    // Starts at the beam's underside, so that the road below stays open.
    site.Solid({-half, height, -.3f}, {half, height + beam, .3f});
}

void MarshalPost(const Site& site, Color flag) {
    constexpr float floor = 1.1f, half = .9f, height = 2.1f;
    MeshBuilder& frame = site.Detail().Ink(palette::steel);
    frame.Mirrored([&] {
        for (const float z : {-half, half}) frame.Tube({half, 0, z}, {half, floor, z}, .05f, .05f, 4);
    });
    frame.Ink(palette::plank).Box({-half - .1f, floor - .1f, -half - .1f}, {half + .1f, floor, half + .1f});
    site.Body().Ink(Rgb(0xee6a2a)).Box({-half, floor, -half}, {half, floor + height, half}, .9f);
    site.Detail()
        .Ink(palette::trim)
        .Box({-half - .15f, floor + height, -half - .15f}, {half + .15f, floor + height + .15f, half + .15f})
        .Ink(palette::pane, LitWindow)
        .Wall({-half + .2f, floor + .9f}, {half - .2f, floor + 1.8f}, half + .01f);
    // 1.1 + 2.1 + 1.8 puts the pole's top at 5 m, with the flag hanging from 4.9 down to 4.1.
    const float top = floor + height + 1.8f;
    site.Detail()
        .Ink(palette::trim)
        .Tube({half + .3f, 0, half}, {half + .3f, top, half}, .04f, .03f, 4)
        .Ink(flag)
        .Box({half + .32f, top - .9f, half - .01f}, {half + 1.5f, top - .1f, half + .01f});
    // Covers the platform and the space among the stilts. The flagpole at x 1.2 stands outside it.
    site.Solid({-half - .1f, 0, -half - .1f}, {half + .1f, floor + height, half + .1f});
}

void Grandstand(const Site& site, float width, Color seats) {
    constexpr int rows = 6;
    constexpr float step = .8f, rise = .45f, roof = rows * rise + 2.6f, depth = rows * step;
    const float half = width / 2;
    for (int row = 0; row < rows; ++row) {
        const float z = -step * static_cast<float>(row), y = rise * static_cast<float>(row + 1);
        // Each step is a full block down to the ground, one `step` further back and one `rise`
        // higher than the last. The first is .45 high with its front at z 0, the sixth 2.7 high
        // with its front at z -4.
        site.Body().Ink(palette::concrete).Box({-half, 0, z - step}, {half, y, z}, .85f);
        MeshBuilder& bench = site.Detail().Ink(seats.Shaded(row % 2 ? .9f : 1.05f));
        bench.Box({-half + .2f, y, z - .55f}, {half - .2f, y + .12f, z - .15f})
            .Box({-half + .2f, y, z - .7f}, {half - .2f, y + .5f, z - .6f});
    }
    site.Block({-half, 0, -depth - .3f}, {half, roof, -depth}, palette::walls[4]);
    MeshBuilder& posts = site.Detail().Ink(palette::trim);
    Spread(-half, half, 6, [&](float x) { posts.Tube({x, 0, .2f}, {x, roof, .2f}, .09f, .09f, 5); });
    // The corner posts are set by hand, so that the roof's ends are held up wherever Spread puts
    // the others.
    posts.Tube({half, 0, .2f}, {half, roof, .2f}, .09f, .09f, 5)
        .Tube({-half, 0, .2f}, {-half, roof, .2f}, .09f, .09f, 5);
    // The roof falls from 5.9 at the back to 5.3 at the front. Its underside is a second polygon
    // .05 lower, with its corners in the opposite order and its normal down, so that it shows to
    // those on the benches.
    site.Body()
        .Ink(palette::trim)
        .Polygon({{-half - .3f, roof + .6f, -depth - .4f},
                  {half + .3f, roof + .6f, -depth - .4f},
                  {half + .3f, roof, 1},
                  {-half - .3f, roof, 1}},
                 axis::up)
        .Polygon({{-half - .3f, roof + .55f, -depth - .4f},
                  {-half - .3f, roof - .05f, 1},
                  {half + .3f, roof - .05f, 1},
                  {half + .3f, roof + .55f, -depth - .4f}},
                 axis::down)
        .Ink(seats)
        .Wall({-half - .3f, roof - .4f}, {half + .3f, roof}, 1.01f);
    // One box as high as the top row stands for all the steps, so its front is a sheer face and
    // the rows cannot be climbed.
    site.Solid({-half, 0, -depth}, {half, rows * rise, 0});
}

void Gazebo(const Site& site, Color canopy) {
    constexpr float half = 1.5f, height = 2.2f;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::steel).Mirrored([&] {
        for (const float z : {-half, half}) pen.Tube({half, 0, z}, {half, height, z}, .04f, .04f, 4);
    });
    // A lathe with four sides makes a pyramid, and the turn of 45 degrees brings its corners over
    // the posts. They lie 1.5 * 1.45 = 2.175 from the middle and the posts about 2.12, so the
    // canopy just overhangs them.
    pen.Ink(canopy).At(Compose({0, height, 0}, Yaw(45)),
                       [&] { pen.Lathe({{half * 1.45f, -.25f}, {half * 1.45f, 0}, {0, .8f}}, 4); });
    site.Shade({}, Vec2(half), 1, .2f);
}

void TeamTruck(const Site& site, Color color, std::string_view word) {
    constexpr float half = 1.25f, length = 10, trailerFloor = 1.1f, trailerTop = 3.9f;
    // The trailer takes z -7 to 3 and the cab, after a gap of .3, 3.3 to 5.8. The cab, wheels and
    // solid box are all placed from `front`, so they move along if the trailer's length changes.
    const float back = -7, front = back + length;
    site.Block({-half, trailerFloor, back}, {half, trailerTop, front}, color);
    site.Body().Ink(palette::trim).Box({-half - .02f, trailerTop - .3f, back}, {half + .02f, trailerTop, front});
    const Site cab = site.At({0, 0, front + .3f});
    cab.Block({-half, .9f, 0}, {half, 3.1f, 2.5f}, color.Shaded(.85f));
    cab.Detail()
        .Ink(palette::pane)
        .Wall({-half + .15f, 2}, {half - .15f, 2.9f}, 2.51f)
        .Ink(palette::steel)
        .Box({-half, .5f, 2.4f}, {half, .9f, 2.6f});
    MeshBuilder& wheels = site.Detail().Ink(palette::rubber);
    // Each cylinder runs right across the truck and shows 2 cm beyond either side, so one of them
    // makes both wheels of an axle. Two axles are under the trailer's back and two under the cab.
    for (const float z : {back + 1, back + 2.3f, front + .8f, front + 2})
        wheels.Cylinder({-half - .02f, .5f, z}, {half + .02f, .5f, z}, .5f, 10);
    // The yaw of 90 or -90 turns the lettering outwards, so that the word reads the right way
    // round on both sides.
    for (const float side : {-1.f, 1.f})
        site.At({side * (half + .02f), 2.5f, back + length / 2}, side * 90)
            .FlatDetail()
            .Ink(palette::trim)
            .Text(word, {}, .9f);
    site.Solid({-half, 0, back}, {half, trailerTop, front + 2.8f});
}

}  // namespace forecourt::props
