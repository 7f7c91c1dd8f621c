/*
 * Builds the marks, signs, equipment and camera nodes of a motoring scene, each in the frame of
 * the `Site` it is given. A drawing function takes a mesh builder from the site, sets an ink
 * before the shapes that use it, and adds collision or shade through the site where the object has
 * them. `TyreRack` and `PaintRack` share `Rack`, which draws the frame and calls back for the
 * goods on each board. `Viewpoint` and `Lens` draw nothing and return an aimed node.
 */
#include "content/models/props/Motoring.h"

#include <fmt/core.h>

#include "content/models/props/Furniture.h"
#include "engine/render/VirtualCamera.h"

namespace forecourt::props {
namespace {

using enum Surface;

/// The uprights and boards of a steel rack. Calls `fill(y)` with the top of each board.
void Rack(const Site& site, float half, float depth, float spacing, std::invocable<float> auto&& fill) {
    constexpr int boards = 3;
    // With a spacing of .8 the board tops lie at .2, 1 and 1.8 and the uprights end at 2.4, which
    // leaves room for goods on the top board too.
    const float height = spacing * boards;
    MeshBuilder& pen = site.FlatFine().Ink(palette::navy, Indoor);
    pen.Mirrored([&] {
        for (const float z : {-depth, depth}) pen.Tube({half, 0, z}, {half, height, z}, .035f, .035f, 4);
    });
    for (int board = 0; board < boards; ++board) {
        const float y = .2f + spacing * static_cast<float>(board);
        // Every board sets its own ink, so `fill` may leave a different one behind.
        pen.Ink(0xe0702a, Indoor).Box({-half, y - .06f, -depth}, {half, y, depth}, .7f);
        fill(y);
    }
    site.Solid({-half, 0, -depth}, {half, height, depth});
}

}  // namespace

void ParkingBays(const Site& site, int count, std::string_view name, int first, Color color) {
    // Three bays give a half size of (4.5, 2.8). The line at -4.5 is drawn first, then each bay
    // adds the one on its +x side, at 4.5, 1.5 and -1.5, so neighbours share a line and none is
    // drawn twice.
    const Vec2 half = baySize * Vec2(count, 1) / 2.f;
    site.Line(-half, {-half.x, half.y}, color);
    // The range is given from +x to -x, so the numbers rise towards -x. `first` is this call's own
    // copy and counts up bay by bay.
    Spread(half.x, -half.x, baySize.x, [&](float x) {
        const float edge = x + baySize.x / 2;
        site.Line({edge, -half.y}, {edge, half.y}, color);
        site.Point(fmt::format("{} {}", name, first++), {x, 0, 0});
    });
}

void GroundText(const Site& site, std::string_view text, float height, Color color) {
    MeshBuilder& pen = site.FlatFine().Ink(color, Ground);
    // Text is drawn upright, so a quarter turn about x lays it down with the tops of its letters
    // towards -z.
    pen.At(Compose({0, Site::paintHeight, 0}, Euler({-90, 0, 0})), [&] { pen.Text(text, {}, height); });
}

void GroundArrow(const Site& site, Color color) {
    constexpr float y = Site::paintHeight;
    site.FlatDetail()
        .Ink(color, Ground)
        .Flat({-.14f, -.3f}, {.14f, 1.3f}, y)
        .Polygon({{-.55f, y, -.3f}, {.55f, y, -.3f}, {0, y, -1.4f}}, axis::up);
}

void Chequers(const Site& site, float width, int rows, float square) {
    const float half = square * static_cast<float>(rows) / 2;
    MeshBuilder& pen = site.FlatDetail().Ink(palette::trim, Indoor).Wall({-width / 2, -half}, {width / 2, half}, .02f);
    pen.Ink(palette::rubber, Indoor);
    int column = 0;
    Divide(-width / 2, width / 2, square, [&](float from, float to) {
        // Even columns start at row 0 and odd ones at row 1. With two rows of .3, the first column
        // fills -.3 to 0 and the second 0 to .3.
        for (int row = column++ % 2; row < rows; row += 2) {
            const float y = square * static_cast<float>(row) - half;
            pen.Wall({from, y}, {to, y + square}, .035f);
        }
    });
}

void FeatherFlag(const Site& site, Color color, std::string_view word) {
    site.Detail()
        .Ink(palette::iron)
        .Tube({}, {0, 3.5f, 0}, .03f, .02f, 4)
        .Ink(color)
        .Prism({{0, .8f}, {.55f, 1.05f}, {.72f, 3.3f}, {.66f, 4.05f}, {.25f, 3.9f}, {0, 3.5f}}, -.01f, .01f);
    // The cloth reaches .01 to either side of its middle and the letters stand at .02, so the word
    // shows on both faces.
    for (const float yaw : {0.f, 180.f}) {
        MeshBuilder& pen = site.At({.33f, 0, 0}, yaw).FlatFine().Ink(palette::neon);
        float y = 3.2f;
        // Each `char` is drawn alone, so `word` has to be single-byte text. The height is used
        // first and lowered afterwards: 3.2, 2.66, 2.12 and so on.
        for (const char& letter : word) pen.Text({&letter, 1}, {0, std::exchange(y, y - .54f), .02f}, .38f);
    }
    site.Shade({}, {}, .5f);
}

void VendingMachine(const Site& site, Color color, std::string_view word) {
    constexpr Vec3 from{-.48f, 0, -.35f}, to{.48f, 1.9f, .35f};
    site.Detail().Ink(color).Box(from, to, .8f).Ink(0xdfeef0, Indoor).Wall({-.2f, .55f}, {.4f, 1.5f}, .36f);
    MeshBuilder& pen = site.FlatFine().Ink(palette::neon, Lamp).Text(word, {0, 1.7f, .36f}, .18f);
    pen.Ink(palette::iron).Wall({-.2f, .18f}, {.4f, .4f}, .36f).Wall({-.4f, .95f}, {-.28f, 1.4f}, .36f);
    for (const float y : {.62f, .92f, 1.22f})
        Spread(-.18f, .38f, .14f, [&](float x) {
            // The goods at z .37 stand in front of the pane at .36, which stands in front of the
            // case at .35. Mixing y into the pick keeps the rows from repeating one another's
            // colours.
            pen.Ink(site.Pick(palette::paints, x + y * 5), Indoor).Wall({x - .045f, y}, {x + .045f, y + .19f}, .37f);
        });
    site.Solid(from, to);
    site.Shade({}, Vec2(.4f), .6f);
}

void Wheel(const Site& site, Color rim, int spokes) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::rubber, Indoor).Cylinder({0, 0, -.1f}, {0, 0, .1f}, .36f, 12);
    pen.Ink(rim, Indoor).Tube({0, 0, .125f}, {0, 0, .102f}, .21f, .27f, 12);
    // `spokes` must be above zero, as it divides the circle; five stand 72 degrees apart. They lie
    // at z .115, between the rim's edges at .102 and .125.
    Spread(0, 360, 360.f / static_cast<float>(spokes), [&](float angle) {
        pen.At(Compose({}, Euler({0, 0, angle})), [&] { pen.Wall({-.028f, 0}, {.028f, .23f}, .115f); });
    });
}

Node& Viewpoint(const Site& site, std::string name, Vec3 from, Vec3 towards) {
    Node& eye = site.Point(std::move(name), from);
    // `from` and `towards` are in the site's frame, so the look rotation is applied on top of the
    // one the node already has. The two points must differ to give a direction.
    return eye.SetLocalPose({eye.LocalPosition(), eye.LocalRotation() * LookRotation(towards - from)});
}

Node& Lens(Node& parent, std::string name, Vec3 from, Vec3 towards, int priority, float fieldOfView) {
    Node& eye = parent.AddChild(std::move(name), from);
    eye.SetLocalRotation(LookRotation(towards - from));
    auto& camera = eye.Add<VirtualCamera>();
    camera.priority = priority;
    camera.fieldOfView = fieldOfView;
    // Left off with its settings in place, so that switching the node on is all a caller has to
    // do.
    eye.SetActive(false);
    return eye;
}

void ToolChest(const Site& site, Color color) {
    constexpr Vec3 from{-.5f, .1f, -.27f}, to{.5f, 1.05f, .27f};
    MeshBuilder& pen = site.FlatFine().Ink(color, Indoor).Box(from, to, .7f);
    pen.Ink(palette::rubber, Indoor).Box({-.52f, to.y, -.29f}, {.52f, 1.09f, .29f});
    pen.Mirrored([&] { pen.Box({.34f, 0, -.22f}, {.42f, .1f, .22f}); }).Ink(palette::trim, Indoor);
    Spread(.2f, to.y, .17f, [&](float y) { pen.Wall({-.42f, y}, {.42f, y + .025f}, .28f); });
    site.Solid(from, to);
}

void Workbench(const Site& site) {
    constexpr float top = .92f, board = -.3f;
    Table(site, {2.4f, .7f}, palette::plank, top);
    IndoorBox(site, {-1.2f, 1.1f, -.35f}, {1.2f, 2.2f, board - .01f}, palette::sandstone);
    IndoorBox(site, {.75f, top, .1f}, {1, top + .18f, .34f}, palette::navy);
    IndoorBox(site, {-.9f, top, -.1f}, {-.35f, top + .22f, .15f}, palette::red);
    IndoorBox(site, {-.8f, 0, -.25f}, {0, .45f, .25f}, palette::teal);
    MeshBuilder& pen = site.FlatFine();
    for (const float y : {1.55f, 2.05f})
        Spread(-1.1f, 1.1f, .2f, [&](float x) {
            // The rows taper in opposite ways: at x 1 a lower tool is .34 long and an upper one
            // .18, and at x -1 it is the reverse. The longest upper tools still end above the
            // lower heads, which reach 1.61.
            const float length = .26f + x * .08f * (y < 2 ? 1.f : -1.f), head = y < 2 ? .07f : .04f;
            pen.Ink(y < 2 ? site.Pick(palette::accents, x) : palette::iron, Indoor)
                .Wall({x - .016f, y - length}, {x + .016f, y}, board);
            pen.Ink(palette::iron, Indoor).Wall({x - head, y}, {x + head, y + .06f}, board);
        });
}

void TyreRack(const Site& site) {
    MeshBuilder& pen = site.FlatFine();
    Rack(site, 1.1f, .28f, .8f, [&](float y) {
        Spread(-1.05f, 1.05f, .3f, [&](float x) {
            // Leaves a gap by chance; the return skips this one tyre, not the rest of the board.
            if (site.Luck(x + y * 7) < .25f) return;
            pen.Ink(palette::rubber.Shaded(1 + site.Luck(x) * .6f), Indoor)
                .Cylinder({x - .11f, y + .32f, 0}, {x + .11f, y + .32f, 0}, .32f, 8);
        });
    });
}

void Compressor(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::paints[1], Indoor);
    pen.Lathe({{.2f, .08f}, {.32f, .2f}, {.32f, 1}, {.15f, 1.15f}}, 10);
    pen.Ink(palette::iron, Indoor)
        .Box({-.24f, 1.12f, -.15f}, {.24f, 1.4f, .15f}, .7f)
        .Box({-.25f, 0, -.2f}, {.25f, .1f, .2f});
    // Starts at z .3, inside the tank's radius of .32, so that no gap shows behind it.
    pen.Ink(palette::trim, Indoor).Cylinder({0, .9f, .3f}, {0, .9f, .35f}, .08f, 8);
    site.SolidPost({}, .32f, 1.4f);
}

void EngineOnStand(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::yellow, Indoor);
    pen.Box({-.45f, .04f, -.4f}, {.45f, .12f, -.32f}).Box({-.04f, .04f, -.4f}, {.04f, .12f, .5f});
    pen.Box({-.04f, .1f, -.4f}, {.04f, .9f, -.32f}, .7f);
    // The block's back at z -.32 meets the front of the upright, which carries it clear of the
    // base.
    pen.Ink(palette::steel.Shaded(.7f), Indoor)
        .Prism({{-.14f, .55f}, {.14f, .55f}, {.34f, .95f}, {0, 1.05f}, {-.34f, .95f}}, -.32f, .32f);
    pen.Mirrored([&] { pen.Ink(palette::red, Indoor).Box({.15f, .95f, -.3f}, {.36f, 1.08f, .3f}, .7f); });
    pen.Ink(palette::trim, Indoor).Cylinder({0, 1.1f, 0}, {0, 1.19f, 0}, .2f);
    pen.Ink(palette::rubber, Indoor).Cylinder({0, .76f, .32f}, {0, .76f, .38f}, .13f, 8);
    site.SolidPost({}, .42f, 1.2f);
}

void PaintRack(const Site& site) {
    MeshBuilder& pen = site.FlatFine();
    Rack(site, 1, .2f, .6f, [&](float y) {
        Spread(-.95f, .95f, .32f, [&](float x) {
            pen.Ink(site.Pick(palette::paints, x + y * 7), Indoor).Tube({x, y, 0}, {x, y + .26f, 0}, .12f, .12f);
            // The lid closes the top of the tin at the same height, y + .26.
            pen.Ink(palette::trim, Indoor).Disc({x, y + .26f, 0}, .12f, 6);
        });
    });
}

void StripLight(const Site& site) {
    // Everything hangs below y 0, so the site belongs at the ceiling.
    MeshBuilder& pen = site.FlatDetail().Ink(palette::steel, Indoor).Box({-.16f, -.14f, -1}, {.16f, 0, 1});
    pen.Ink(palette::neon, Glow).Box({-.11f, -.2f, -.95f}, {.11f, -.14f, .95f});
}

}  // namespace forecourt::props
