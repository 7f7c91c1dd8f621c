/*
 * Draws fences, railings, masonry walls and gate posts into a site's mesh builders. The runs go
 * through Panels, which turns two points into a frame whose x starts at 0, adds one solid and one
 * shadow for the whole length, and calls the caller's lambda for each panel. The lambda gets only
 * that frame and the panel's start and end, so the pattern is written once and repeats. Detail is
 * split between the Body, Detail, Fine and FlatFine builders. GatePost stands alone and adds its
 * own solid and shadow.
 */
#include "content/models/props/Fences.h"

namespace forecourt::props {
namespace {

/// Makes a run solid, and calls `draw(run, start, end)` for each panel along its x.
void Panels(const Site& site, Vec2 from, Vec2 to, float longestPanel, Vec2 thicknessAndHeight, auto&& draw) {
    // From here on the run lies along x, from 0 to length, whatever its direction in the site. The
    // draw lambdas and Posts rely on this.
    const Site run = site.Along(from, to);
    const float length = glm::distance(from, to), half = thicknessAndHeight.x / 2;
    Divide(0, length, longestPanel, [&](float start, float end) { draw(run, start, end); });
    // One box covers the whole run, not one for each panel. Its height is the nominal one, so
    // posts that stand taller, such as 1.05 on a picket fence of 1, rise out of it.
    run.Solid({0, 0, -half}, {length, thicknessAndHeight.y, half});
    run.Shade({length / 2, 0, 0}, {length / 2, half}, .6f, .18f);
}

/// An upright rectangle that is seen from both sides.
void Sheet(MeshBuilder& pen, Vec2 from, Vec2 to, float halfThickness = 0, float foot = 1) {
    pen.Wall(from, to, halfThickness, foot);
    // Scaling z by -1 puts the second face at -halfThickness, looking the other way.
    pen.At(Compose({}, {}, {1, 1, -1}), [&] { pen.Wall(from, to, halfThickness, foot); });
}

/// Stands at the end of every panel, and at the start of the first.
void Posts(MeshBuilder& pen, float start, float end, float radius, float height) {
    // The end post of one panel is also the start post of the next, so a start is skipped unless
    // it is exactly 0. Panels of 0 to 3 and 3 to 6 give posts at 0, 3 and 6.
    for (float x : {start, end})
        if (x == end || x == 0) pen.Tube({x, 0, 0}, {x, height, 0}, radius, radius, 4).Disc({x, height, 0}, radius, 4);
}

}  // namespace

void PicketFence(const Site& site, Vec2 from, Vec2 to, Color color) {
    Panels(site, from, to, 3, {.15f, 1}, [&](const Site& run, float start, float end) {
        MeshBuilder& frame = run.Detail().Ink(color.Shaded(.92f));
        Posts(frame, start, end, .07f, 1.05f);
        for (float y : {.25f, .62f}) Sheet(frame, {start, y}, {end, y + .09f});
        MeshBuilder& pickets = run.Fine().Ink(color);
        Spread(start, end, .27f, [&](float x) {
            // The same four corners serve both faces, and the sign of z turns the normal. The top
            // slopes from .95 down to .85.
            for (float z : {-.015f, .015f})
                pickets.Polygon({{x - .06f, .05f, z}, {x + .06f, .05f, z}, {x + .06f, .85f, z}, {x - .06f, .95f, z}},
                                {0, 0, z});
        });
    });
}

void RailFence(const Site& site, Vec2 from, Vec2 to) {
    Panels(site, from, to, 3.5f, {.2f, 1.2f}, [&](const Site& run, float start, float end) {
        MeshBuilder& pen = run.Detail();
        Posts(pen.Ink(palette::wood), start, end, .1f, 1.25f);
        for (float y : {.42f, .92f}) Sheet(pen.Ink(palette::plank), {start, y}, {end, y + .15f}, .01f);
    });
}

void BoardFence(const Site& site, Vec2 from, Vec2 to, float height, Color color) {
    Panels(site, from, to, 4, {.2f, height}, [&](const Site& run, float start, float end) {
        // A backing sheet behind the boards closes the .024 gaps between them. It lies at .01 from
        // the middle and the boards at .03, so the two don't share a plane.
        Sheet(run.Body().Ink(color.Shaded(.9f)), {start, 0}, {end, height - .12f}, .01f, .8f);
        Posts(run.Detail().Ink(color.Shaded(.7f)), start, end, .11f, height + .08f);
        MeshBuilder& boards = run.FlatFine();
        Divide(start, end, .4f, [&](float x0, float x1) {
            // Shade and height take different seeds, x0 and -x1, so that a darker board isn't also
            // a shorter one by rule.
            boards.Ink(color.Shaded(.88f + .18f * run.Luck(x0)));
            Sheet(boards, {x0 + .012f, .04f}, {x1 - .012f, height - .1f * run.Luck(-x1)}, .03f, .8f);
        });
    });
}

void WireFence(const Site& site, Vec2 from, Vec2 to, float height) {
    Panels(site, from, to, 3, {.15f, height}, [&](const Site& run, float start, float end) {
        MeshBuilder& frame = run.Detail().Ink(palette::steel);
        Posts(frame, start, end, .05f, height + .08f);
        for (float y : {.08f, height - .05f}) Sheet(frame, {start, y}, {end, y + .05f});
        MeshBuilder& wire = run.FlatFine().Ink(palette::steel.Shaded(.85f));
        Spread(start, end, .3f, [&](float x) { Sheet(wire, {x - .008f, .1f}, {x + .008f, height}); });
        Spread(.1f, height, .35f, [&](float y) { Sheet(wire, {start, y - .008f}, {end, y + .008f}); });
    });
}

void Railing(const Site& site, Vec2 from, Vec2 to, Color color) {
    Panels(site, from, to, 2.6f, {.15f, 1.1f}, [&](const Site& run, float start, float end) {
        MeshBuilder& frame = run.Detail().Ink(color);
        Posts(frame, start, end, .055f, 1.2f);
        for (float y : {.15f, .95f}) Sheet(frame, {start, y}, {end, y + .05f});
        MeshBuilder& bars = run.Fine().Ink(color);
        Spread(start, end, .24f, [&](float x) { Sheet(bars, {x - .015f, .15f}, {x + .015f, 1.1f}); });
    });
}

void GardenWall(const Site& site, Vec2 from, Vec2 to, float height, Color color) {
    Panels(site, from, to, 14, {.36f, height}, [&](const Site& run, float start, float end) {
        (height > 1.5f ? run.Body() : run.Detail()).Ink(color).Box({start, 0, -.16f}, {end, height - .08f, .16f}, .8f);
        // The coping fills the last .08 that the wall leaves free. It reaches .03 past both panel
        // ends, so neighbouring copings overlap at the joint.
        run.Detail().Ink(palette::kerb).Box({start - .03f, height - .08f, -.21f}, {end + .03f, height, .21f});
    });
}

void GatePost(const Site& site, float height, Color color) {
    site.Detail()
        .Ink(color)
        .Box({-.28f, 0, -.28f}, {.28f, height, .28f}, .8f)
        .Ink(palette::kerb)
        .Box({-.35f, height, -.35f}, {.35f, height + .1f, .35f});
    // The ball's centre is .28 up with a radius of .2, so its foot sinks .02 into the cap, which
    // ends at .1.
    MeshBuilder& pen = site.Fine().Ink(palette::kerb).Ball({0, height + .28f, 0}, Vec3(.2f), 6);
    pen.Ink(color.Shaded(.82f)).Box({-.33f, 0, -.33f}, {.33f, .3f, .33f}, .85f);
    pen.Box({-.3f, height - .22f, -.3f}, {.3f, height - .15f, .3f});
    site.Solid({-.28f, 0, -.28f}, {.28f, height, .28f});
    site.Shade({}, Vec2(.2f), .6f);
}

}  // namespace forecourt::props
